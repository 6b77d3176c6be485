#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// The host sits below the registry: the programs hand it the creation list and the record
// tables, so nothing in its folder includes the registry.
TEST(HostLayer, NoFileOfTheHostIncludesTheRegistry) {
    const std::regex include(R"(^\s*#\s*include\s*["<]game/registry/)");
    int files = 0;
    std::vector<std::string> offenders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZX_SOURCE_DIR "/game/host")) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (std::regex_search(line, include)) offenders.push_back(entry.path().filename().string() + ": " + line);
    }
    EXPECT_GT(files, 10);
    EXPECT_TRUE(offenders.empty()) << offenders.front();
}

}  // namespace
