/*
 * Construction makes an empty folder before pointing the engine at it, Write then fills it, and
 * destruction calls Content::Reset before deleting the files.
 */
#pragma once
// A throw-away content folder ("<tmp>/zx-content-<pid>-<n>/content") installed as the content root.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/scene/Content.h"

namespace zx::test {

class TempContent {
public:
    TempContent() {
        static int counter = 0;
        base_ = std::filesystem::temp_directory_path() /
                ("zx-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so an earlier run may have left a folder of this name with stale
        // files.
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(root());
        engine::Content::SetRoot(root());
        engine::Content::Reset();
    }
    ~TempContent() {
        engine::Content::Reset();
        // With an error_code a failed removal doesn't throw; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    std::filesystem::path root() const { return base_ / "content"; }
    const std::filesystem::path& base() const { return base_; }

    // Writes a file below the content root, making its folders.
    void Write(std::string_view relative, std::string_view text) const {
        // Joining an absolute path would replace the root, so `relative` must not start with a
        // slash.
        auto path = root() / std::filesystem::path(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path base_;
};

}  // namespace zx::test
