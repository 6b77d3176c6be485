#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempContent.h"

namespace zx::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the built player with `args` (already quoted for the shell).
Outcome RunPlayer(const fs::path& work, const std::string& args) {
    const fs::path out = work / "stdout.txt";
    const fs::path err = work / "stderr.txt";
    const std::string command = "'" ZX_PLAYER "' play " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    Outcome o;
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    o.out = ReadFile(out);
    o.err = ReadFile(err);
    return o;
}

std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// Prefabs p10, p11, ... each an instance of the next.
Files PrefabChain(int length) {
    Files files;
    for (int i = 10; i < 10 + length; ++i)
        files.push_back({"prefabs/p" + std::to_string(i) + ".json", R"({"prefab": "p)" + std::to_string(i + 1) + "\"}"});
    files.push_back({"prefabs/p" + std::to_string(10 + length) + ".json", "{}"});
    return files;
}

struct Row {
    std::string name;
    Files files;  // written over the small valid content below
    std::vector<std::string> fragments;
};

// One scene with one object, one prefab, one item: enough for every file kind to be read.
const Files kValid = {
    {"build.json", R"({"scenes": ["Base"], "settings": {}})"},
    {"scenes/Base.json", R"({"objects": [{"name": "Root", "children": [{"name": "Kid"}]}]})"},
    {"prefabs/thing.json", R"({"name": "Thing"})"},
    {"assets/items/coin.json", R"({"type": "ResItem", "id": "coin"})"},
};

std::vector<Row> Rows() {
    return {
        {"number out of the double range",
         {{"assets/items/coin.json", R"({"type": "ResItem", "id": "coin", "resCountUIShow": 1e999})"}},
         {"content/assets/items/coin.json", "not valid JSON", "number overflow", "1e999"}},
        {"whole file nested 100000 deep",
         {{"assets/items/coin.json", Nested("[", "", "]", 100000)}},
         {"content/assets/items/coin.json", "$[0][0]", "nested deeper than 100 levels"}},
        {"field nested 100000 deep",
         {{"assets/items/coin.json", R"({"type": "ResItem", "resValues": )" + Nested("[", "", "]", 100000) + "}"}},
         {"content/assets/items/coin.json", "$.resValues[0][0]", "nested deeper than 100 levels"}},
        {"children nested 100000 deep",
         {{"prefabs/thing.json", Nested(R"({"name": "A", "children": [)", "{}", "]}", 100000)}},
         {"content/prefabs/thing.json", "$.children[0].children[0]", "nested deeper than 100 levels"}},
        {"prefab instances together past the object depth",
         {{"prefabs/thing.json", Nested(R"({"children": [)", "{}", "]}", 40)},
          {"scenes/Base.json",
           R"({"objects": [)" + Nested(R"({"children": [)", R"({"prefab": "thing"})", "]}", 30) + "]}"}},
         {"content/scenes/Base.json", ".prefab", "objects nested deeper than 64 levels with the prefab's own"}},
        {"prefabs that contain each other",
         {{"prefabs/a.json", R"({"prefab": "b"})"}, {"prefabs/b.json", R"({"children": [{"prefab": "a"}]})"}},
         {"content/prefabs/a.json", "the prefab contains itself: a -> b -> a"}},
        {"a long chain of prefabs", PrefabChain(40), {"prefabs nested more than 32 files deep", "p10 -> p11 -> p12"}},
    };
}

class BadContent : public ::testing::Test {
protected:
    TempContent content;

    void WriteAll(const Files& files) const {
        for (const auto& [path, text] : files) content.Write(path, text);
    }
};

TEST_F(BadContent, TheValidFixturePlays) {
    WriteAll(kValid);
    const Outcome o = RunPlayer(content.base(), "--content '" + content.root().string() + "' --data-dir '" +
                                                     (content.base() / "data").string() + "' --frames 2");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.err, "");
}

// Each broken folder ends the start-up with exit code 2 and one line on stderr that names the
// file, the JSON path and the reason, whatever the input: never a crash, a hang or a silent run.
TEST_F(BadContent, EachExitsWithOneMessage) {
    for (const Row& row : Rows()) {
        fs::remove_all(content.root());
        WriteAll(kValid);
        WriteAll(row.files);
        const Outcome o = RunPlayer(content.base(), "--content '" + content.root().string() + "' --data-dir '" +
                                                         (content.base() / "data").string() + "' --frames 2");
        EXPECT_EQ(o.code, 2) << row.name << ": " << o.err;
        EXPECT_EQ(o.out, "") << row.name;
        ASSERT_FALSE(o.err.empty()) << row.name;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << row.name << ": not one line: " << o.err.substr(0, 300);
        EXPECT_EQ(o.err.find("[json.exception"), std::string::npos) << row.name << ": " << o.err;
        for (const auto& f : row.fragments)
            EXPECT_NE(o.err.find(f), std::string::npos) << row.name << ": no \"" << f << "\" in " << o.err.substr(0, 400);
    }
}

}  // namespace
}  // namespace zx::test
