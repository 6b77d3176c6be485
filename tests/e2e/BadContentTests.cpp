/*
 * Runs the built player as a separate process on small content folders and judges it from outside,
 * by exit code, stdout and stderr. The tests start from the same minimal valid content, which one
 * test plays as a control. The table test then writes one set of broken files over it per row, and
 * the argument test keeps the content valid and breaks the command line instead. Rows and cases
 * follow each other in one temporary folder, so the content has to be rebuilt before each row, and
 * the output files are read back only after the process has ended.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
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

// What one run left behind. The code starts at -1, which no finished run yields, since exit codes
// lie in 0-255 and signals map to 129 and up.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same to the caller.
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
    // The redirections truncate both files, so a run never sees the output of the one before it.
    // ZX_PLAYER has to be a string literal, because it is joined to its neighbours at compile
    // time.
    const std::string command = "'" ZX_PLAYER "' play " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    Outcome o;
    // A death by signal becomes 128 plus its number, as shells report it: signal 11 gives 139. A
    // crash can therefore never pass for the expected 0 or 2.
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    o.out = ReadFile(out);
    o.err = ReadFile(err);
    return o;
}

// Builds the text in loops, not by recursion, so 100000 levels cost only string length.
// Nested("[", "", "]", 3) gives "[[[]]]", and 0 levels give the inner text alone.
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
    // A length of 40 writes p10 to p49, each pointing at the next, and p50 as an empty object: 41
    // files. The last link resolves, so the depth of the chain is the only thing wrong with it.
    Files files;
    for (int i = 10; i < 10 + length; ++i)
        files.push_back({"prefabs/p" + std::to_string(i) + ".json", R"({"prefab": "p)" + std::to_string(i + 1) + "\"}"});
    files.push_back({"prefabs/p" + std::to_string(10 + length) + ".json", "{}"});
    return files;
}

// One broken folder: the files that differ from the valid content and the texts that must all
// occur in the message, in whatever order.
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

// Each row should break one rule only, or another message may come first. In the row on instances
// past the object depth, 40 prefab levels and 30 scene levels each stay below 64 but make more
// than 64 together. Each level there adds an object and an array, so the files reach about 81 and
// 63 JSON levels, under the limit of 100 that would otherwise answer. Likewise 1e300 fits a double
// but not a float, and 18446744073709551616 is 2^64, one past the largest unsigned 64-bit value.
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
        {"ill-typed settings",
         {{"services.json", R"({"ads": {"units": {"banner": 5}}})"}},
         {"content/services.json", "$.ads.units.banner", "expected a string, got number 5"}},
        {"broken settings", {{"services.json", R"({"ads": )"}}, {"content/services.json", "not valid JSON"}},
        {"an integer past 64 bits", {{"scenes/Base.json", R"({"objects": [{"layer": 18446744073709551616}]})"}},
         {"content/scenes/Base.json", "$.objects[0].layer", "expected a layer 0-31"}},
        {"a float out of range",
         {{"scenes/Base.json", R"({"objects": [{"transform": {"position": [1e300, 0, 0]}}]})"}},
         {"content/scenes/Base.json", "$.objects[0].transform.position[0]", "in the range of a float"}},
        {"an enumeration number that is none of its values",
         {{"assets/items/coin.json", R"({"type": "ResItem", "id": "coin", "popUp": 2})"}},
         {"content/assets/items/coin.json", "$.popUp", "expected one of the values 0, 1"}},
        {"a negative count",
         {{"assets/items/coin.json",
           R"({"type": "ResItem", "id": "coin", "resValues": [{"item": {"$asset": "items/coin"}, "count": -4}]})"}},
         {"content/assets/items/coin.json", "$.resValues[0].count", "expected a count or duration of 0 or more"}},
        {"two items of one id",
         {{"assets/items/copy.json", R"({"type": "ResItem", "id": "coin"})"}},
         {"content/assets/items/copy.json", "$.id", "content/assets/items/coin.json has \"coin\" too"}},
        {"a scene the build list names but does not have",
         {{"build.json", R"({"scenes": ["Base", "Missing"]})"}},
         {"content/build.json: $.scenes[1]: the scene content/scenes/Missing.json cannot be read"}},
        {"an unknown key in the build list",
         {{"build.json", R"({"scenes": ["Base"], "setting": {}})"}},
         {"content/build.json: $.setting: one of scenes, settings"}},
    };
}

class BadContent : public ::testing::Test {
protected:
    // A member of the fixture, so each test gets its own folder. The content goes under root(),
    // while base() takes the captured output and the player's data folder.
    TempContent content;

    void WriteAll(const Files& files) const {
        for (const auto& [path, text] : files) content.Write(path, text);
    }
};

// The control for the table test: if this content were refused by itself, an exit code of 2 there
// would say nothing about a row's own defect.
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
        // Rows add files that the valid set does not replace, such as prefabs/a.json. Without the
        // removal they would stay and break the rows after them.
        fs::remove_all(content.root());
        WriteAll(kValid);
        // Has to follow the valid set: both may hold the same path, as with
        // assets/items/coin.json, and the row's text must be the one that remains.
        WriteAll(row.files);
        const Outcome o = RunPlayer(content.base(), "--content '" + content.root().string() + "' --data-dir '" +
                                                         (content.base() / "data").string() + "' --frames 2");
        EXPECT_EQ(o.code, 2) << row.name << ": " << o.err;
        EXPECT_EQ(o.out, "") << row.name;
        // Needed before the next check: on an empty string find gives npos and size() - 1 wraps
        // round to the same value, so the comparison would hold for a silent run.
        ASSERT_FALSE(o.err.empty()) << row.name;
        // The first line break must also be the last character, which proves one line and its
        // ending at once.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << row.name << ": not one line: " << o.err.substr(0, 300);
        // The JSON library starts its exception texts with this tag; the player has to report the
        // reason in its own form.
        EXPECT_EQ(o.err.find("[json.exception"), std::string::npos) << row.name << ": " << o.err;
        for (const auto& f : row.fragments)
            EXPECT_NE(o.err.find(f), std::string::npos) << row.name << ": no \"" << f << "\" in " << o.err.substr(0, 400);
    }
}

// Arguments the player refuses with exit code 2 and one line, before it runs a frame.
TEST_F(BadContent, BadArgumentsExitWithOneMessage) {
    WriteAll(kValid);
    // Kept apart from the data folder argument, so that the first case can pass an empty
    // --data-dir of its own.
    const std::string base = "--content '" + content.root().string() + "' ";
    const std::string data = "--data-dir '" + (content.base() / "data").string() + "' ";
    struct Case {
        std::string args;
        std::string message;
    };
    // The values sit at the edges of the parsers. The 1e300 seconds are finite and above 0, so
    // only the frame count, limited to 2^63 - 1, rules them out. The frame count 2^64 would wrap
    // to 0 in 64 bits, and 1e3 is a number but not written as whole digits.
    const Case cases[] = {
        {base + "--data-dir '' --frames 1", "--data-dir: expected a folder, got an empty name"},
        {base + data + "--seconds nan", "--seconds: expected a finite number of seconds above 0"},
        {base + data + "--seconds inf", "--seconds: expected a finite number"},
        {base + data + "--seconds -1", "--seconds: expected a finite number"},
        {base + data + "--seconds 1e300", "whose frames fit 9223372036854775807"},
        {base + data + "--frames 99999999999999999999", "--frames: expected a whole number from 1 to 9223372036854775807"},
        {base + data + "--frames 18446744073709551616", "--frames: expected a whole number"},
        {base + data + "--frames 0", "--frames: expected a whole number"},
        {base + data + "--frames 1e3", "--frames: expected a whole number"},
        {base + data + "--frames 5 --status-every nan", "--status-every: expected a finite number"},
        {base + data + "--frames 5 --status-every 1e300", "--status-every: expected a finite number"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunPlayer(content.base(), c.args);
        EXPECT_EQ(o.code, 2) << c.args << ": " << o.err;
        EXPECT_EQ(o.out, "") << c.args;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << ": " << o.err;
        // Silence counts 0 line breaks and fails here, so no separate check for an empty message
        // is needed.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.args << ": " << o.err;
    }
    // Short runs still run: a status interval below a frame is every frame.
    const Outcome o = RunPlayer(content.base(), base + data + "--seconds 0.001 --status-every 0.0001");
    EXPECT_EQ(o.code, 0) << o.err;
    // The space after the 1 matters: without it frames=10 would match too.
    EXPECT_NE(o.out.find("summary frames=1 "), std::string::npos) << o.out;
}

}  // namespace
}  // namespace zx::test
