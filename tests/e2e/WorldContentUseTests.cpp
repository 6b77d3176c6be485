#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/framework/IComponent.h"

namespace zx::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names under which the world's sources register their classes.
std::set<std::string> WorldRegisteredNames() {
    static const std::regex plain(R"(ZX_REGISTER\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,)");
    static const std::regex named(R"(ZX_REGISTER_AS\([^,]*,\s*\"([^\"]+)\")");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZX_SOURCE_DIR) / "game/world")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = ReadFile(entry.path());
        for (const std::regex* re : {&plain, &named})
            for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it)
                names.insert((*it)[1].str());
    }
    return names;
}

// Where content names each class as a "type", file by file (relative to content/).
std::map<std::string, std::set<std::string>> ContentUses() {
    static const std::regex type(R"(\"type\"\s*:\s*\"([^\"]+)\")");
    std::map<std::string, std::set<std::string>> uses;
    const fs::path root = fs::path(ZX_SOURCE_DIR) / "content";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it)
            uses[(*it)[1].str()].insert(fs::relative(entry.path(), root).generic_string());
    }
    return uses;
}

// World component classes that the shipped content leaves out on purpose, and why.
const std::map<std::string, std::string>& WithoutUse() {
    static const std::map<std::string, std::string> reasons = {
        {"CameraVFXOverlaySenderComponent",
         "asks for its overlay only when its entity dies near the hero; nothing in the game can die yet"},
    };
    return reasons;
}

// Every component class (scene script or entity record) that the world registers is placed
// somewhere in the shipped content, or is listed above with the reason it is not. The listing
// printed is the map of where each one plays.
TEST(WorldContentUse, EveryWorldComponentClassIsUsedByTheShippedContent) {
    const auto uses = ContentUses();
    std::ostringstream listing, missing;
    int components = 0;
    for (const std::string& name : WorldRegisteredNames()) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name << " is registered in game/world but unknown to the registry";
        if (!info->isComponent && !info->DerivesFrom(std::type_index(typeid(game::IComponent)))) continue;
        ++components;
        const auto used = uses.find(name);
        const auto reason = WithoutUse().find(name);
        listing << "  " << name << ": ";
        if (used != uses.end()) {
            for (const std::string& file : used->second) listing << file << " ";
            EXPECT_EQ(reason, WithoutUse().end()) << name << " is used; drop its reason";
        } else if (reason != WithoutUse().end()) {
            listing << "(none: " << reason->second << ")";
        } else {
            listing << "(none)";
            missing << " " << name;
        }
        listing << "\n";
    }
    std::cout << "World component classes in the shipped content (" << components << "):\n" << listing.str();
    EXPECT_GT(components, 40) << "the world's registrations were not found";
    EXPECT_TRUE(missing.str().empty()) << "unused world component classes:" << missing.str();
}

}  // namespace
}  // namespace zx::test
