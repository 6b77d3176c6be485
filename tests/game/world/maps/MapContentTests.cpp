/*
 * Loads map content from disk through the engine's content loader: the shipped database, whose
 * scenes must all build, and a broken one written to a temporary directory, which must be refused
 * with a clear message. The content root is state shared by the whole process, so the fixture
 * resets it after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "game/world/maps/Map.h"
#include "game/world/maps/MapDatabase.h"
#include "game/world/maps/MapGroup.h"
#include "game/world/ui/CountryState.h"

namespace game {
namespace {

class MapContentTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Drops what the test loaded and restores the shipped root, so that a later test does not
        // read from the temporary directory.
        engine::Content::Reset();
        engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
    }
};

TEST_F(MapContentTest, ShippedDatabaseNamesBuildableScenes) {
    engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
    auto& database = engine::Content::Load<MapDatabase>("maps/database");
    ASSERT_GE(database.mapGroups.size(), 2u);
    EXPECT_EQ(database.mapGroups[0]->id, "g0");
    EXPECT_EQ(database.mapGroups[1]->id, "g1");
    const auto scenes = engine::Content::SceneNames();
    for (const MapGroup* group : database.mapGroups)
        for (const Map* map : group->maps) {
            // Compares addresses: the map must point back to the very group that lists it.
            EXPECT_EQ(map->mapGroup, group) << map->id;
            EXPECT_NE(std::find(scenes.begin(), scenes.end(), map->sceneName), scenes.end()) << map->sceneName;
            EXPECT_NE(map->mapRules, nullptr) << map->id;
            EXPECT_NE(map->resItemMoney, nullptr) << map->id;
            engine::Scene scene(map->sceneName, 1, false);
            EXPECT_NO_THROW(engine::Content::BuildScene(scene, map->sceneName));
            EXPECT_GT(scene.rootCount(), 0) << map->sceneName;
        }
    // Also a comparison of addresses, so the country state and the database must share one loaded
    // group.
    EXPECT_EQ(engine::Content::Load<CountryState>("states/harbour").mapGroup, database.mapGroups[1]);
}

TEST_F(MapContentTest, ABadDatabaseIsReportedOnEveryLoad) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto root = std::filesystem::temp_directory_path() / ("zx_map_content_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "assets" / "maps");
    std::ofstream(root / "assets" / "maps" / "empty.json") << R"({"type": "MapGroup", "id": "g0", "maps": []})";
    std::ofstream(root / "assets" / "maps" / "database.json")
        << R"({"type": "MapDatabase", "mapGroups": [{"$asset": "maps/empty"}]})";
    engine::Content::Reset();
    engine::Content::SetRoot(root);
    // The second attempt shows that a failed load is not remembered as a finished one: it must
    // throw again with the same message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            engine::Content::LoadAsset("maps/database");
            ADD_FAILURE() << "attempt " << attempt << " loaded a database whose group has no map";
        } catch (const engine::ContentError& e) {
            // The message has to name the file, the group's index and its id, so that an author
            // can find the faulty entry.
            EXPECT_NE(std::string(e.what()).find("assets/maps/database.json: map group 0 (\"g0\") has no map"),
                      std::string::npos)
                << e.what();
        }
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace game
