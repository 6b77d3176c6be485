#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct PlayerRun {
    int status = 0;
    std::string out;
};

// One run of the player on `data` for a few seconds of play, with extra options.
PlayerRun Play(const fs::path& data, const std::string& options) {
    const fs::path out = data.parent_path() / "stdout.txt";
    const std::string command = "'" ZX_PLAYER "' play --content '" ZX_SOURCE_DIR "/content' --data-dir '" +
                                data.string() + "' --seconds 8 --clock 2026-12-29T10:00:00 --status-every 10000 " +
                                "--log-level silent " + options + " >'" + out.string() + "' 2>/dev/null";
    PlayerRun run;
    run.status = std::system(command.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.out = text.str();
    return run;
}

bool Killed(int status) {
    // The shell either reports the signal or, as a shell does for a child it waited for, 128 + 9.
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 137);
}

// The player's diamonds at the end of the run, 0 when it carries none.
long Diamonds(const std::string& out) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(R"(summary t=.* carried=\S*diamond:(\d+))"))) return 0;
    return std::stol(m[1]);
}

long Pending(const std::string& out) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(R"(summary store pending=(\d+))"))) return -1;
    return std::stol(m[1]);
}

// A purchase of 100 diamonds killed at each point of its way, then the game started again on
// the same data folder: each time exactly 100 diamonds more and nothing left pending, and a
// further start gives nothing more.
TEST(PurchaseCrash, KillingThePlayerAtAnyPointOfAPurchaseGrantsItExactlyOnce) {
    const fs::path work = fs::temp_directory_path() / ("zx-iap-crash-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "baseline");
    const PlayerRun baseline = Play(work / "baseline", "");
    ASSERT_TRUE(WIFEXITED(baseline.status) && WEXITSTATUS(baseline.status) == 0) << baseline.out;
    const long before = Diamonds(baseline.out);
    EXPECT_EQ(Pending(baseline.out), 0) << baseline.out;

    for (const char* point : {"iap-delivered", "iap-granted", "iap-saved", "iap-confirmed"}) {
        SCOPED_TRACE(point);
        const fs::path data = work / point;
        fs::create_directories(data);
        const PlayerRun crashed = Play(data, std::string("--buy zx_diamonds_100 --crash-at ") + point);
        EXPECT_TRUE(Killed(crashed.status)) << "status " << crashed.status << ": " << crashed.out;
        EXPECT_EQ(Pending(crashed.out), -1) << "no summary from a killed run";

        const PlayerRun restarted = Play(data, "");
        ASSERT_TRUE(WIFEXITED(restarted.status) && WEXITSTATUS(restarted.status) == 0) << restarted.out;
        EXPECT_EQ(Diamonds(restarted.out), before + 100) << restarted.out;
        EXPECT_EQ(Pending(restarted.out), 0) << restarted.out;

        const PlayerRun again = Play(data, "");
        EXPECT_EQ(Diamonds(again.out), before + 100) << again.out;
        EXPECT_EQ(Pending(again.out), 0) << again.out;
    }
    fs::remove_all(work);
}

}  // namespace
