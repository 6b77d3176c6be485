// Every live record and scene-script class of the game plays somewhere in the shipped content:
// the registry's classes are matched against the "type" names of every content file, and a live
// class that none of them names fails the test unless it is on the short list of known gaps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/IComponent.h"
#include "game/registry/ComponentRegistry.h"

namespace zx::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Registered name -> the game source that registers it (relative to game/).
std::map<std::string, std::string> GameRegistrations() {
    static const std::regex plain(R"(ZX_REGISTER\(\s*([A-Za-z_][A-Za-z0-9_:]*)\s*,)");
    static const std::regex named(R"(ZX_REGISTER_AS\([^,]*,\s*\"([^\"]+)\")");
    std::map<std::string, std::string> names;
    const fs::path root = fs::path(ZX_SOURCE_DIR) / "game";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = ReadFile(entry.path());
        const std::string where = fs::relative(entry.path(), root).generic_string();
        for (const std::regex* re : {&plain, &named})
            for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it)
                names.emplace((*it)[1].str(), where);
    }
    return names;
}

// Features the host never creates keep their classes in game/dormant; their fixtures are tests.
bool Dormant(const std::string& source) { return source.rfind("dormant/", 0) == 0; }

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

// Live classes that the shipped content does not place, each with why. A class that becomes
// placed must leave this list (the test says so), and a new unused class must either be placed
// or be added here with its reason.
const std::map<std::string, std::string>& KnownGaps() {
    const char* const noSystem = "its system is never created; only the building payment addresses it";
    const char* const noStackBends = "no system fills it, and its filling operations take a model and a flag, which a "
                                     "scene event cannot pass; the carried and displayed stacks use the slot layouts";
    static const std::map<std::string, std::string> reasons = {
        {"CameraVFXOverlaySenderComponent",
         "asks for its overlay only when its entity dies near the hero; nothing in the game can die"},
        {"GEInvoker_Die", "raises a dormant bus field: nothing in the game can die"},
        {"GEInvoker_SetHealthCanBeDamaged", "raises a dormant bus field: nothing has health"},
        {"GEInvoker_ForceRegenerateResObj", "raises a dormant bus field: no resource objects regenerate"},
        {"GEInvoker_ShowGameOverUI", "kept so that wired scenes load; the game has no game-over screen"},
        {"UICoordinatorComponent", "its system keeps the record and reads none of it; hiding the full-screen UIs works "
                                   "without it"},
        {"StaticDotPoleShowerComponent", noSystem},
        {"UpgradeDotPoleShowerComponent", noSystem},
        {"GEInvoker_OnTriggerSetCollectorCol",
         "resizes a collector's trigger only when it is a box; the game's one collector, the hero's magnet, is a "
         "sphere"},
        {"GEInvoker_ResetBuildingTransactor",
         "every shipped building is bought once for good, and a reset takes back what was paid; a building paid "
         "again and again would need a reward each time, and a reward on completion is given again whenever a paid "
         "building is restored at a load"},
        {"FlyingIcon", "the flying reward icon of the dormant results screen"},
        {"Bender", noStackBends},
        {"BenderAB", noStackBends},
    };
    return reasons;
}

// Whether `info` has `base` among its registered bases, however far up.
bool Inherits(const engine::TypeInfo& info, std::type_index base) {
    for (const std::type_index& b : info.bases) {
        if (b == base) return true;
        if (const engine::TypeInfo* up = engine::TypeRegistry::Find(b); up && Inherits(*up, base)) return true;
    }
    return false;
}

// The files that place `name` or a class derived from it: a base class plays through the
// classes the content names.
std::set<std::string> PlacedIn(const std::string& name, const std::set<std::string>& classes,
                               const std::map<std::string, std::set<std::string>>& uses) {
    std::set<std::string> files;
    const engine::TypeInfo* base = engine::TypeRegistry::Find(name);
    for (const std::string& other : classes) {
        const auto used = uses.find(other);
        if (used == uses.end()) continue;
        const engine::TypeInfo* info = engine::TypeRegistry::Find(other);
        if (other == name || (base && info && Inherits(*info, base->type)))
            files.insert(used->second.begin(), used->second.end());
    }
    return files;
}

struct Census {
    std::string listing;  // class: files, one line each
    std::string unused;   // live classes neither placed nor listed as gaps
    std::string stale;    // gaps that content now places
    std::string unknownGaps;
    int live = 0, dormant = 0;
};

Census Take() {
    const auto registered = GameRegistrations();
    const auto uses = ContentUses();
    std::set<std::string> classes;
    for (const game::RecordClass& record : game::registry::RecordClasses()) classes.emplace(record.name);
    for (const auto& [name, source] : registered) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
        if (info && (info->isComponent || info->DerivesFrom(std::type_index(typeid(game::IComponent)))))
            classes.insert(name);
    }
    Census c;
    std::ostringstream listing, unused, stale, unknownGaps;
    for (const std::string& name : classes) {
        const auto at = registered.find(name);
        if (at != registered.end() && Dormant(at->second)) {
            ++c.dormant;
            continue;
        }
        ++c.live;
        const std::set<std::string> files = PlacedIn(name, classes, uses);
        const auto gap = KnownGaps().find(name);
        listing << "  " << name << ":";
        if (!files.empty()) {
            for (const std::string& file : files) listing << " " << file;
            if (gap != KnownGaps().end()) stale << " " << name;
        } else if (gap != KnownGaps().end()) {
            listing << " (none: " << gap->second << ")";
        } else {
            listing << " (none)";
            unused << " " << name;
        }
        listing << "\n";
    }
    for (const auto& [name, reason] : KnownGaps())
        if (!classes.contains(name)) unknownGaps << " " << name;
    c.listing = listing.str();
    c.unused = unused.str();
    c.stale = stale.str();
    c.unknownGaps = unknownGaps.str();
    return c;
}

// The listing printed is the map of where each live class plays.
TEST(ContentUse, EveryLiveRecordAndSceneScriptClassIsPlacedByTheShippedContent) {
    const Census c = Take();
    std::cout << "Live record and scene-script classes in the shipped content (" << c.live << ", " << c.dormant
              << " dormant left out):\n"
              << c.listing;
    // Far more than any one subsystem registers: the scan found the whole game.
    EXPECT_GT(c.live, 200) << "the game's registrations were not found";
    EXPECT_GT(c.dormant, 10) << "the dormant classes were not told apart";
    EXPECT_TRUE(c.unused.empty()) << "live classes the shipped content never places:" << c.unused;
    EXPECT_TRUE(c.stale.empty()) << "placed by content now; drop them from the gaps:" << c.stale;
    EXPECT_TRUE(c.unknownGaps.empty()) << "gaps that name no live class:" << c.unknownGaps;
}

// Every record class of the registry's table is registered by a game source, so the census
// above sees where it lives.
TEST(ContentUse, EveryRecordClassOfTheRegistryHasAGameRegistration) {
    const auto registered = GameRegistrations();
    for (const game::RecordClass& record : game::registry::RecordClasses())
        EXPECT_TRUE(registered.contains(std::string(record.name))) << record.name;
}

}  // namespace
}  // namespace zx::test
