// The player killed at random moments of the demo tour and started again on the same data folder.
// The game is deterministic, so the tour played in this process with the same device clock writes
// the same save files at the same game times as the killed player did: the file a kill leaves
// must be one of them, recent, and the next start must load it and keep its progress.
//
// ZX_KILL_COUNT sets the number of kills (default 4) and ZX_KILL_SEED their moments.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Time.h"
#include "game/host/GameManager.h"
#include "support/ShippedGame.h"

extern char** environ;

namespace zx::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kClock = "2026-12-29T10:00:00";
constexpr float kTour = 250.0f;
constexpr double kStatusEvery = 0.5;

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One save file the tour wrote, and the game time at which it was on disk.
struct Written {
    float time;
    std::string text;
};

// The tour played here, every distinct save file in the order written; `slowestWrite` is the
// longest a save took to be on disk, in seconds of wall time.
std::vector<Written> ReferenceSaves(const fs::path& dir, double& slowestWrite) {
    slowestWrite = 0;
    engine::DateTime start;
    EXPECT_TRUE(engine::DateTime::TryParseIso(kClock, start));
    engine::DeviceClock::SetLocal(start);
    std::vector<Written> saves;
    {
        ShippedGame game(dir, "content/demo/touches.json");
        const fs::path file = dir / "vt_zx_sd.dat";
        while (engine::Time::time() < kTour) {
            game.Frame();
            const auto writing = std::chrono::steady_clock::now();
            game::SaveManager::WaitForSaves();
            slowestWrite = std::max(
                slowestWrite, std::chrono::duration<double>(std::chrono::steady_clock::now() - writing).count());
            std::optional<std::string> text = ReadText(file);
            if (text && (saves.empty() || saves.back().text != *text)) saves.push_back({engine::Time::time(), *text});
        }
    }
    engine::DeviceClock::ResetToSystem();
    return saves;
}

// Starts the player with its output in `out`; returns its process id.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

std::vector<std::string> PlayArgs(const fs::path& data, const std::string& seconds, bool tour) {
    std::vector<std::string> args{ZX_PLAYER, "play", "--content", ZX_SOURCE_DIR "/content", "--data-dir",
                                  data.string(), "--seconds", seconds, "--clock", kClock,
                                  "--status-every", std::to_string(kStatusEvery), "--log-level", "silent"};
    if (tour) {
        args.push_back("--touches");
        args.push_back(ZX_SOURCE_DIR "/content/demo/touches.json");
    }
    return args;
}

// The game time of the last status line in the output, 0 before the first.
double LastStatusTime(const std::string& out) {
    static const std::regex status(R"((?:^|\n)status t=([0-9.]+)s )");
    double t = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it) t = std::stod((*it)[1]);
    return t;
}

int Clears(const Json& save) {
    int clears = 0;
    for (const Json& group : save.at("mapGroupsOuter")) clears += group.at("clearCount").get<int>();
    return clears;
}

int Count(const Json& save, const std::string& id) {
    for (const Json& r : save.at("res"))
        if (r.at("id") == id) return r.at("count").get<int>();
    return 0;
}

// Upgrade levels of the hero and of every map group, by id.
Json Levels(const Json& save) {
    Json levels = Json::object();
    for (const Json& u : save.at("playerUpgrades")) levels[u.at("id").get<std::string>()] = u.at("level");
    for (const Json& g : save.at("mapGroups"))
        for (const Json& u : g.at("upgrades"))
            levels[g.at("id").get<std::string>() + "/" + u.at("id").get<std::string>()] = u.at("level");
    levels["exp"] = save.at("playerEXP");
    return levels;
}

struct Restart {
    int logins = -1;
    int clears = -1;
    std::string out;
};

// Starts the player on `data` without touches, long enough for one auto-save after the load.
Restart StartAgain(const fs::path& data, const fs::path& work) {
    Restart r;
    const fs::path out = work / "restart.txt";
    const pid_t pid = Spawn(PlayArgs(data, "12", false), out);
    EXPECT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const std::string text = ReadText(out).value_or("");
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(summary t=\S+ .* logins=(\d+) group=\S* clears=(\d+).*)"))) {
        r.logins = std::stoi(m[1]);
        r.clears = std::stoi(m[2]);
        r.out = m[0];
    }
    return r;
}

TEST(KillAcrossTour, EveryRestartLoadsARecentSaveAndKeepsItsProgress) {
    const fs::path work = FreshDataDir("zx_e2e_kill");
    fs::create_directories(work / "reference");
    double slowestWrite = 0;
    const std::vector<Written> saves = ReferenceSaves(work / "reference", slowestWrite);
    ASSERT_GT(saves.size(), 20u) << "the tour auto-saves every 10 s";

    // One whole tour in the player: the same saves as here, and its length on this machine.
    const fs::path whole = work / "whole";
    fs::create_directories(whole);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t first = Spawn(PlayArgs(whole, std::to_string(kTour), true), work / "whole.txt");
    ASSERT_GT(first, 0);
    int status = 0;
    waitpid(first, &status, 0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(ReadText(whole / "vt_zx_sd.dat").value_or(""), saves.back().text)
        << "the player and this process play the same tour";
    // The player simulates far faster than real time, so a save still on its way to disk at the
    // kill spans game seconds: twice the slowest write seen here, at the player's pace. The killed
    // runs share the disk with whatever else runs meanwhile (a parallel test run), so a stall of
    // a quarter of a second is allowed however quick the reference's writes were.
    const double inFlight = std::max(2 * slowestWrite, 0.25) * kTour / wall;

    const char* countText = std::getenv("ZX_KILL_COUNT");
    const char* seedText = std::getenv("ZX_KILL_SEED");
    const int kills = countText ? std::atoi(countText) : 4;
    std::mt19937 random(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 45u);
    std::uniform_real_distribution<double> moment(0.0, wall);
    for (int k = 0; k < kills; ++k) {
        const fs::path data = work / ("kill" + std::to_string(k));
        fs::create_directories(data);
        const double delay = moment(random);
        const pid_t pid = Spawn(PlayArgs(data, std::to_string(kTour), true), work / "killed.txt");
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        const double t = LastStatusTime(ReadText(work / "killed.txt").value_or(""));
        SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(delay) + " s of " +
                     std::to_string(wall) + " s, game time " + std::to_string(t) + " s");

        const std::optional<std::string> left = ReadText(data / "vt_zx_sd.dat");
        Json before;
        if (left) {
            // Exactly a file the tour wrote, from no further back than the auto-save before the
            // last one (and the writes under way at the kill): the write under way may be lost,
            // never the one before it.
            const Written* match = nullptr;
            for (const Written& w : saves)
                if (w.text == *left) match = &w;
            ASSERT_NE(match, nullptr) << "the file left is no save the tour wrote:\n" << *left;
            EXPECT_LE(match->time, t + kStatusEvery + 0.05);
            EXPECT_GE(match->time, t - 2 * game::GameManager::AUTO_SAVE_EVERY - kStatusEvery - inFlight)
                << "the save left is from " << match->time << " s";
            before = Json::parse(*left);
            std::cout << "kill at " << t << " s of game time: the save of " << match->time << " s loads (writes in "
                      << "flight span " << inFlight << " s)\n";
        } else {
            EXPECT_LT(t, saves.front().time + game::GameManager::AUTO_SAVE_EVERY) << "no save file after the first save";
            std::cout << "kill at " << t << " s of game time: no save yet\n";
        }

        const Restart again = StartAgain(data, work);
        const int logins = left ? before.at("player").at("loginCount").get<int>() : 0;
        // Each start of the host counts a login: one, and one more for the travel to a saved group.
        EXPECT_GT(again.logins, logins) << "the restart counts on from the save left:\n" << again.out;
        EXPECT_LE(again.logins, logins + 2) << again.out;
        EXPECT_EQ(again.clears, left ? Clears(before) : 0) << again.out;
        const std::optional<std::string> next = ReadText(data / "vt_zx_sd.dat");
        ASSERT_TRUE(next.has_value()) << "the restart auto-saved";
        if (!left) continue;
        const Json after = Json::parse(*next);
        EXPECT_EQ(Clears(after), Clears(before));
        EXPECT_GE(after.at("player").at("playTime").get<int>(), before.at("player").at("playTime").get<int>());
        EXPECT_EQ(Levels(after), Levels(before));
        EXPECT_EQ(after.at("collections"), before.at("collections")) << "cards";
        EXPECT_EQ(after.at("iap"), before.at("iap")) << "purchases";
        // The hero stands still after the restart; a drop may still fly to him, never away.
        for (const char* res : {"money", "diamond"}) EXPECT_GE(Count(after, res), Count(before, res)) << res;
    }
    fs::remove_all(work);
}

}  // namespace
}  // namespace zx::test
