#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The shipped content with the demo tour for 1400 s of play: the yard's fourth quest allows a new
// player's interstitial countdown (its list of five starts them from half way), which runs its
// 200 s and then one interval of 180 s per interstitial, each shown and paying its money reward,
// while the banner stays up and analytics records the tour's events.
TEST(Advertisements, TheTourShowsTheBannerAndAnInterstitialThatPaysItsReward) {
    const fs::path work = fs::temp_directory_path() / ("zx-ads-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    const fs::path out = work / "stdout.txt";
    const std::string source = ZX_SOURCE_DIR;
    const std::string command = "'" ZX_PLAYER "' play --content '" + source + "/content' --data-dir '" +
                                (work / "data").string() + "' --touches '" + source +
                                "/content/demo/touches.json' --seconds 1400 --clock 2026-12-29T10:00:00 "
                                "--status-every 10000 --log-level silent >'" +
                                out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove_all(work);

    const std::string s = text.str();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        s, m,
        std::regex(R"(events=MapCleared:(\d+),Progress:(\d+),Interstitial:(\d+),InterstitialReceived:(\d+),Reward:\d+,RewardReceived:\d+ banner=(\w+) interstitialMoney=(\d+))")))
        << s;
    EXPECT_GE(std::stol(m[1]), 1) << s;
    EXPECT_GE(std::stol(m[2]), 1) << s;
    // Allowed at about 18 s: 200 s, then every 180 s up to 1400 s, at most seven.
    EXPECT_GE(std::stol(m[3]), 5) << "one interstitial per interval once allowed: " << s;
    EXPECT_LE(std::stol(m[3]), 7) << "one interstitial per interval once allowed: " << s;
    EXPECT_EQ(std::stol(m[4]), std::stol(m[3])) << s;
    EXPECT_EQ(m[5], "shown") << s;
    // The Harbour's machines are not paid at that point: a twentieth of the calculator's amount
    // is raised to the floor of 50.
    EXPECT_GE(std::stol(m[6]), 50) << s;
}

}  // namespace
