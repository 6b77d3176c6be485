/*
 * Plays the shipped game through a recorded demo to follow one upgrade from purchase to save, then
 * checks the speed upgrade's levels by applying them directly. The demo test steps the game frame
 * by frame and notes the times at which the screen, the new level and the open gate first appear,
 * so their order can be compared afterwards. It reads the save twice, before and after the
 * Scrapyard is won, so the two stages must run in that order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/progression/Upgrade.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeScreenUIComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// Gives -1 when the save has no record for the id, which keeps a missing upgrade apart from one
// stored at level 0.
int StoredLevel(const game::SaveData& save, const std::string& id) {
    for (const auto& r : save.PlayerUpgrades())
        if (r.ID() == id) return r.Level();
    return -1;
}

// The result points into the holder's own list, so the demo test looks it up again on each frame
// instead of keeping it. Null covers an unset callback, no player yet, or an upgrade the hero
// lacks.
const game::UpgradeHolderComponent::UpgradeRuntime* PlayerRuntime(game::GameEvent& bus, const std::string& id) {
    game::PlayerComponent* player = bus.GetPlayer ? bus.GetPlayer() : nullptr;
    game::UpgradeHolderComponent* holder = nullptr;
    if (!player || !player->owner() || !player->owner()->TryGetComponent(holder)) return nullptr;
    for (const auto& r : holder->upgrades)
        if (r.upgrade && r.upgrade->id == id) return &r;
    return nullptr;
}

// Searches below the first root of that name; if the child is not there, the result is null and no
// other root is tried.
engine::GameObject* FindInScrapyard(std::string_view root, std::string_view rest) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName("Scrapyard");
    if (!scene) return nullptr;
    for (const auto& r : scene->roots())
        if (r->name() == root) {
            engine::Transform* t = r->transform().Find(rest);
            return t ? &t->gameObject() : nullptr;
        }
    return nullptr;
}

// The screen is not read from the scene object itself: its EntityComponent leads to an owner, and
// the screen component is taken from that.
game::UpgradeScreenUIComponent* HeroScreen() {
    engine::GameObject* go = FindInBase("Canvas", "UpgradeScreen");
    game::EntityComponent* holder = go ? go->GetComponent<game::EntityComponent>() : nullptr;
    return holder && holder->owner() ? holder->owner()->GetComponent<game::UpgradeScreenUIComponent>() : nullptr;
}

TEST(UpgradeTour, TheDemoOpensTheUpgradeScreenOnItsPadBuysALevelAndTheSaveHoldsIt) {
    ShippedGame game(FreshDataDir("zx_e2e_upgrade"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    // A negative time means "not seen yet", so each `< 0` test below records the first sighting
    // and ignores later frames.
    float shownAt = -1, levelAt = -1, gateOpenAt = -1;
    int capacityBefore = -1, capacityAfter = -1;
    // The Scrapyard's clear (which zeroes every level) comes a little after the purchase.
    while (engine::Time::time() < 46.0f) {
        game.Frame();
        game::GameEvent* bus = game.Started() ? game.Bus() : nullptr;
        if (!bus || !SceneLoaded("Scrapyard")) continue;
        const float t = engine::Time::time();
        if (game::UpgradeScreenUIComponent* screen = HeroScreen(); screen && screen->isShowing && shownAt < 0) shownAt = t;
        const auto* runtime = PlayerRuntime(*bus, "Upgrade_MaxCapacity");
        game::ResCollectorComponent* collector = bus->GetPlayerResCollector ? bus->GetPlayerResCollector() : nullptr;
        if (!runtime || !collector) continue;
        // Overwritten on every frame at level 0, so it ends as the last reading before the
        // purchase, while the level 1 reading is taken once. A reading of 20 before would call for
        // 25 after.
        if (runtime->Level() == 0) capacityBefore = collector->maxCapacityFormula.CurrentValue();
        if (runtime->Level() == 1 && levelAt < 0) {
            levelAt = t;
            capacityAfter = collector->maxCapacityFormula.CurrentValue();
        }
        engine::GameObject* open = FindInScrapyard("UpgradeGate", "Open");
        if (open && open->activeSelf() && gateOpenAt < 0) gateOpenAt = t;
    }
    EXPECT_GT(shownAt, 0) << "the pad showed the hero's screen";
    EXPECT_GT(levelAt, shownAt) << "four presses bought level 1";
    EXPECT_EQ(capacityAfter, capacityBefore + 5);
    // A gate already open before the purchase would have recorded an earlier time and fail here.
    EXPECT_GT(gateOpenAt, levelAt) << "the gate let the upgraded hero through";

    // Saved by hand while the level is still 1; the next loop plays past the win that zeroes it.
    game.Host()->SaveGameData();
    std::unique_ptr<game::SaveData> stored = StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(StoredLevel(*stored, "Upgrade_MaxCapacity"), 1);

    // Winning the Scrapyard zeroes the levels in the save that precedes the Harbour.
    while (engine::Time::time() < 56.0f) game.Frame();
    ASSERT_TRUE(SceneLoaded("Harbour"));
    // Nothing is saved by hand this time, so this reads what the game wrote by itself.
    stored = StoredSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(StoredLevel(*stored, "Upgrade_MaxCapacity"), 0);
}

// Speed levels are authored as increments on the hero's base speed in metres per second: each
// level is faster than the one before, and the top one stays within twice the base.
TEST(UpgradeContent, EachSpeedLevelRaisesTheHerosSpeedWithinTwiceItsBase) {
    ShippedGame game(FreshDataDir("zx_e2e_speed_levels"), "");
    ASSERT_TRUE(game.RunUntilStarted());
    game::GameEvent* bus = game.Bus();
    game::PlayerComponent* player = bus->GetPlayer ? bus->GetPlayer() : nullptr;
    ASSERT_TRUE(player && player->owner());
    game::UpgradeHolderComponent* holder = nullptr;
    game::MoveComponent* move = nullptr;
    ASSERT_TRUE(player->owner()->TryGetComponent(holder));
    ASSERT_TRUE(player->owner()->TryGetComponent(move));
    game::Upgrade* speed = nullptr;
    for (auto& r : holder->upgrades)
        if (r.upgrade && r.upgrade->id == "Upgrade_MoveSpeed") speed = r.upgrade;
    ASSERT_TRUE(speed);
    // The loop starts at level 1, so with fewer than two levels it would check nothing and still
    // pass.
    ASSERT_GE(speed->LevelCount(), 2);
    const float base = static_cast<float>(move->initialMoveSpeed);
    float previous = base;
    for (int level = 1; level < speed->LevelCount(); ++level) {
        // Applied without a purchase, then read back through the formula. With a base of 4, levels
        // giving 5 and 6 pass, a repeated 5 fails the first check and 9 fails the second.
        speed->ApplyUpgrade(holder, level, bus);
        const float now = move->moveSpeedFormula.CurrentValue();
        EXPECT_GT(now, previous) << "level " << level;
        EXPECT_LE(now, 2.0f * base) << "level " << level;
        previous = now;
    }
}

}  // namespace
}  // namespace zx::test
