// The whole demo tour in the player, as `scripts/play` runs it: after the three clears and the wrap
// the hero opens the settings panel and turns vibration off, plays on until an interstitial shows,
// watches a rewarded advertisement from a buff promotion, buys the 100 diamonds of the sale that
// pops up after it and the epic card pack from the shop, both through the store stand-in, and
// opens the pack. Two runs from the same device time write the same save bytes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The run length scripts/play uses for the tour.
constexpr const char* kTourSeconds = "470";

struct TourRun {
    int status = -1;
    std::string out;
    std::string save;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TourRun PlayTour(const fs::path& work, const std::string& name) {
    const fs::path data = work / name;
    fs::create_directories(data);
    const fs::path out = work / (name + ".txt");
    const std::string command = "'" ZX_PLAYER "' play --content '" ZX_SOURCE_DIR "/content' --data-dir '" +
                                data.string() + "' --touches '" ZX_SOURCE_DIR "/content/demo/touches.json' --seconds " +
                                kTourSeconds + " --clock 2026-12-29T10:00:00 --status-every 10000 --log-level silent >'" +
                                out.string() + "' 2>/dev/null";
    TourRun run;
    run.status = std::system(command.c_str());
    run.out = ReadText(out);
    run.save = ReadText(data / "vt_zx_sd.dat");
    return run;
}

long Field(const std::string& out, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(pattern))) return -1;
    return std::stol(m[1]);
}

TEST(WholeTour, TheServicesAndSettingsPlayAndTwoRunsWriteTheSameSave) {
    const fs::path work = fs::temp_directory_path() / ("zx-whole-tour-" + std::to_string(::getpid()));
    fs::remove_all(work);
    const TourRun a = PlayTour(work, "a");
    const TourRun b = PlayTour(work, "b");
    fs::remove_all(work);
    for (const TourRun* run : {&a, &b}) {
        ASSERT_TRUE(WIFEXITED(run->status)) << run->status;
        ASSERT_EQ(WEXITSTATUS(run->status), 0) << run->out;
    }
    ASSERT_FALSE(a.save.empty());
    EXPECT_EQ(a.save, b.save) << "the same touches from the same device time write the same bytes";

    const std::string& s = a.out;
    EXPECT_EQ(Field(s, R"(events=MapCleared:(\d+))"), 3) << s;
    const long interstitials = Field(s, R"(,Interstitial:(\d+))");
    const long rewarded = Field(s, R"(,Reward:(\d+))");
    EXPECT_GE(interstitials, 1) << s;
    EXPECT_EQ(Field(s, R"(InterstitialReceived:(\d+))"), interstitials) << s;
    EXPECT_EQ(rewarded, 1) << "the promotion's advertisement: " << s;
    EXPECT_EQ(Field(s, R"(RewardReceived:(\d+))"), 1) << "it paid out: " << s;
    EXPECT_EQ(Field(s, R"( ads=(\d+))"), interstitials + rewarded) << s;
    EXPECT_GE(Field(s, R"(interstitialMoney=(\d+))"), 50) << s;
    EXPECT_NE(s.find("banner=shown"), std::string::npos) << s;

    const nlohmann::json save = nlohmann::json::parse(a.save);
    EXPECT_EQ(save.at("settings").at("isVibrationEnabled"), false) << "turned off on the settings panel";
    EXPECT_EQ(save.at("currentMapGroupID"), "g1");
    // What the advertisement paid: the promoted buff is the hero's, beside the speed drink he took.
    std::string categories;
    for (const nlohmann::json& applier : save.at("buffAppliers"))
        if (applier.at("id") == "Player")
            for (const nlohmann::json& buff : applier.at("buffRuntimes"))
                categories += buff.at("categoryID").get<std::string>() + " ";
    EXPECT_EQ(categories, "SpeedDrink CapacityBoost ");

    // The two orders through the store stand-in, each granted once and confirmed.
    EXPECT_NE(s.find("summary store pending=0 granted=2"), std::string::npos) << s;
    EXPECT_EQ(save.at("iap").at("grantedTransactions").size(), 2u);
    EXPECT_EQ(Field(s, R"(summary t=\S+ .* carried=diamond:(\d+))"), 103)
        << "the 3 of the maps and the 100 bought: " << s;
    // The pack opened: its guaranteed card and ten drawn ones, and its 40 batteries.
    long cards = 0;
    for (const nlohmann::json& card : save.at("collections")) cards += card.at("count").get<long>();
    EXPECT_EQ(cards, 11);
    EXPECT_EQ(Field(s, R"(summary t=\S+ .* carried=\S*battery:(\d+))"), 40) << s;
}

}  // namespace
