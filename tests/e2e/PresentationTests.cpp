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

// The shipped content with the demo touches: the summary line shows that sounds, pop-ups and
// vibrations reached their stand-ins.
TEST(Presentation, TheDemoTourPlaysSoundsPopsUpAndVibrates) {
    const fs::path work = fs::temp_directory_path() / ("zx-presentation-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    const fs::path out = work / "stdout.txt";
    const std::string source = ZX_SOURCE_DIR;
    const std::string command = "'" ZX_PLAYER "' play --content '" + source + "/content' --data-dir '" +
                                (work / "data").string() + "' --touches '" + source +
                                "/content/demo/touches.json' --seconds 60 --clock 2026-12-29T10:00:00 --log-level silent >'" +
                                out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove_all(work);

    std::smatch m;
    const std::string s = text.str();
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(summary sounds=(\d+) popups=(\d+) vibrations=(\d+) analytics=(\d+) ads=(\d+))")))
        << s;
    EXPECT_GT(std::stol(m[1]), 0) << s;
    EXPECT_GT(std::stol(m[2]), 0) << s;
    EXPECT_GT(std::stol(m[3]), 0) << s;
}

}  // namespace
