#pragma once
#include <string>
#include <vector>

namespace zarvex {

struct PlayOptions {
    std::string content;
    std::string dataDir;
    double seconds = 0;
    bool secondsGiven = false;  // else 10 s, unless `frames` is set
    long frames = 0;
    bool realtime = false;
    std::string clock;
    std::string touches;
    double statusEvery = 1.0;
    std::string logLevel = "warning";
    // UI objects (scene root name / child path) whose screen centres the summary reports.
    std::vector<std::string> where;
    // Test options: a store product asked for once the game has started and the store is ready,
    // and a named point at which the process kills itself (crash tests).
    std::string buy;
    std::string crashAt;
};

// Runs the game headless; returns the process exit code (0 ok, 2 bad arguments or content).
int Play(const PlayOptions& options);

}  // namespace zarvex
