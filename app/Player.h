#pragma once
#include <string>

namespace zarvex {

struct PlayOptions {
    std::string content;
    std::string dataDir;
    double seconds = 0;
    long frames = 0;
    bool realtime = false;
    std::string clock;
    std::string touches;
    double statusEvery = 1.0;
    std::string logLevel = "warning";
};

// Runs the game headless; returns the process exit code (0 ok, 2 bad arguments or content).
int Play(const PlayOptions& options);

}  // namespace zarvex
