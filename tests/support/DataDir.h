#pragma once
// Data folders of a test process under the system's temporary folder. A folder made by
// FreshDataDir is removed when the test that made it ends (in a GoogleTest program) or, in any
// other program, when the program ends; within one test it stays across restarts of the game.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/runtime/Workers.h"

#ifdef ZX_TEST_PROGRAM
#include <gtest/gtest.h>
#endif

namespace zx::test {

// The folders FreshDataDir made since they were last removed.
class MadeDataDirs {
public:
    static MadeDataDirs& Get() {
        static MadeDataDirs made;
        return made;
    }

    void Add(const std::filesystem::path& dir) {
        for (const auto& known : dirs_)
            if (known == dir) return;
        dirs_.push_back(dir);
    }

    // Waits for the file work still under way (a save landing after its game was destroyed would
    // make its folder again), then removes every folder.
    void RemoveAll(bool waitForWorkers = true) {
        // A forked child of a test shares the list but not the folders' lifetime.
        if (::getpid() != owner_ || dirs_.empty()) return;
        if (waitForWorkers) engine::Workers::WaitIdle(std::chrono::seconds(10));
        for (const auto& dir : dirs_) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
        dirs_.clear();
    }

    MadeDataDirs(const MadeDataDirs&) = delete;
    MadeDataDirs& operator=(const MadeDataDirs&) = delete;

private:
    MadeDataDirs() = default;
    // At the program's end the engine's workers may be gone already; nothing is waited for.
    ~MadeDataDirs() { RemoveAll(false); }

    pid_t owner_ = ::getpid();
    std::vector<std::filesystem::path> dirs_;
};

#ifdef ZX_TEST_PROGRAM
// Removes the test's folders once the test has ended: after its body and its fixture are gone,
// so that a game destroyed at the end of the test has saved into its folder first.
class DataDirRemover : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { MadeDataDirs::Get().RemoveAll(); }
};
inline const bool kDataDirRemoverInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DataDirRemover);
    return true;
}();
#endif

// A data folder of this test process: the name carries the process id, so suites of several
// checkouts running at once never share one.
inline std::filesystem::path DataDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// A new, empty data folder of that name, removed at the end of the test (see above).
inline std::filesystem::path FreshDataDir(const std::string& name) {
    std::filesystem::path dir = DataDir(name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    MadeDataDirs::Get().Add(dir);
    return dir;
}

}  // namespace zx::test
