// A stamina record without its system keeps its stamina at 0, and the move system stops every
// entity that carries one: the shipped content must carry none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace zx::test {
namespace {

namespace fs = std::filesystem;

// The JSON files under `root` (relative paths) that name `typeName` as a "type".
std::vector<std::string> FilesCarrying(const fs::path& root, const std::string& typeName) {
    const std::regex type("\"type\"\\s*:\\s*\"" + typeName + "\"");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (std::regex_search(text, type)) found.push_back(fs::relative(entry.path(), root).generic_string());
    }
    return found;
}

TEST(StaminaContent, TheScanFindsAStaminaRecordWhereverItIsAuthored) {
    // Of this process alone: suites of other builds may run at the same time.
    const fs::path root = fs::temp_directory_path() / ("zx_stamina_scan-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prefabs");
    std::ofstream(root / "prefabs/Walker.json")
        << R"({"components": [{"type": "MoveComponent"}, {"type" : "StaminaComponent", "currentStamina": 0}]})";
    std::ofstream(root / "prefabs/Bar.json") << R"({"components": [{"type": "StaminaBarComponent"}]})";
    std::ofstream(root / "Notes.txt") << R"({"type": "StaminaComponent"})";
    EXPECT_EQ(FilesCarrying(root, "StaminaComponent"), std::vector<std::string>{"prefabs/Walker.json"});
    fs::remove_all(root);
}

TEST(StaminaContent, NoShippedFileCarriesAStaminaRecord) {
    EXPECT_EQ(FilesCarrying(fs::path(ZX_SOURCE_DIR) / "content", "StaminaComponent"), std::vector<std::string>{});
}

}  // namespace
}  // namespace zx::test
