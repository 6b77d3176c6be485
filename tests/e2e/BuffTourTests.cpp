// The shipped buffs: the tour's speed drink in the Harbour and the card-pack buff.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/host/GameTime.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/BuffDropComponent.h"
#include "game/progression/BuffDropperParkingLotComponent.h"
#include "game/shop/OpenCollectionPackUIComponent.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::FindInBase;
using zx::test::ShippedGame;

// Gives null while the bus has no GetPlayer handler or the handler finds no player. The tour loop
// asks again every frame and keeps no pointer from one frame to the next.
game::Entity* Hero(game::GameEvent& bus) {
    game::PlayerComponent* player = bus.GetPlayer ? bus.GetPlayer() : nullptr;
    return player ? player->owner() : nullptr;
}

// Seconds from now to the saved end of the hero's speed drink; -1e9 without an entry.
double SavedDrinkSecondsLeft(const game::SaveData& save) {
    // The result is positive while the drink lasts and negative once its end has passed. The -1e9
    // for a missing entry is far outside the 1 s tolerance of the checks, so it cannot pass for a
    // real time.
    for (const game::SaveData::BuffApplierData& d : save.BuffAppliers())
        if (d.ID() == "Player")
            for (const game::SaveData::BuffRuntimeData& r : d.BuffRuntimes())
                if (r.CategoryID() == "SpeedDrink") return r.Until().ToDateTime().SecondsSince(game::GameTime::Now());
    return -1e9;
}

TEST(BuffTour, TheTourTakesTheFreeSpeedDrinkTheHeroRunsFasterForAMinuteAndTheSaveHoldsItsEnd) {
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_buffs"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    // Negative values mean "not seen yet"; each of base, raisedAt and backAt is then set once, in
    // that order.
    float base = -1, fastest = -1, raisedAt = -1, backAt = -1;
    double savedAtRaise = -1e9;
    while (engine::Time::time() < 300.0f) {
        game.Frame();
        game::GameEvent* bus = game.Started() ? game.Bus() : nullptr;
        game::Entity* hero = bus ? Hero(*bus) : nullptr;
        game::MoveComponent* move = hero ? hero->GetComponent<game::MoveComponent>() : nullptr;
        if (!move) continue;
        const float speed = move->moveSpeedFormula.CurrentValue();
        const float t = engine::Time::time();
        // The first speed that can be read is the base for the whole test, so no buff may be
        // running at that moment.
        if (base < 0) base = speed;
        if (speed > base && raisedAt < 0) {
            // Time and saved end are taken in the same frame, the first with a raised speed, so
            // the seconds left can be compared with the full length of the drink.
            raisedAt = t;
            savedAtRaise = SavedDrinkSecondsLeft(*game.Save());
        }
        if (speed > fastest) fastest = speed;
        // The comparison is exact on purpose of the check: the speed has to return to the very
        // value it had, not near it. If it never does, backAt stays -1 and the difference below is
        // negative and fails.
        if (raisedAt > 0 && backAt < 0 && speed == base) backAt = t;
    }
    ASSERT_GT(raisedAt, 200.0f) << "the hero took the drink at the end of the tour";
    EXPECT_FLOAT_EQ(fastest, base + 2.0f);
    EXPECT_NEAR(savedAtRaise, 59.0, 1.0) << "the end is written when the drink is taken";
    EXPECT_NEAR(backAt - raisedAt, 59.0f, 0.1f);
    // With a drink taken at 230 s the end is 289 s, and at 300 s the save should give 230 + 59 -
    // 300 = -11.
    EXPECT_NEAR(SavedDrinkSecondsLeft(*game.Save()), raisedAt + 59.0f - engine::Time::time(), 1.0)
        << "at its end the saved date becomes the moment it ended";
    game::Entity* hero = Hero(*game.Bus());
    ASSERT_NE(hero, nullptr);
    // A buff that has ended must also leave the running list, not just stop affecting the speed.
    EXPECT_TRUE(hero->GetComponent<game::BuffApplierComponent>()->buffRuntimes.empty());
}

// Applies the buff through the bus, as no touch script is given, and looks at the screen with no
// frame run in between: the pack must be opened within the call itself.
TEST(BuffTour, TheCardPackBuffOpensThePackScreen) {
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_pack_buff"));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Run(1.0f);
    game::GameEvent* bus = game.Bus();
    game::Entity* hero = Hero(*bus);
    ASSERT_NE(hero, nullptr);
    engine::GameObject* screenObject = FindInBase("Canvas", "OpenCollectionPack");
    ASSERT_NE(screenObject, nullptr);
    game::OpenCollectionPackUIComponent* screen = nullptr;
    ASSERT_TRUE(screenObject->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(screen));
    // Shows that the screen starts closed, without which the check after the buff would prove
    // nothing.
    EXPECT_FALSE(screen->canvas->enabled());

    bus->OnApplyBuff(hero->GetComponent<game::BuffApplierComponent>(),
                     &engine::Content::Load<game::BuffContainer>("buffs/card_pack"), std::nullopt);
    EXPECT_TRUE(screen->canvas->enabled());
    EXPECT_FALSE(screen->collectionsToPreview.empty());
}

TEST(BuffTour, WalkingThroughTheMarketsParkingLotGateStartsItsDropper) {
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_parking"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    while (engine::Time::time() < 260.0f && !(game.Started() && zx::test::SceneLoaded("Market"))) game.Frame();
    ASSERT_TRUE(zx::test::SceneLoaded("Market")) << "the tour reaches the Market";
    game.Run(1.0f);
    game::BuffDropperParkingLotComponent* lot = nullptr;
    for (const auto& r : engine::SceneManager::GetSceneByName("Market")->roots())
        if (r->name() == "ParkingLot")
            r->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(lot);
    ASSERT_NE(lot, nullptr);
    // The tour must not have crossed the gate yet, or the move below could not be shown to start
    // the dropper.
    EXPECT_FALSE(lot->isActive);
    ASSERT_EQ(lot->posRuntimes.size(), 2u);

    game::Entity* hero = Hero(*game.Bus());
    auto* move = hero->GetComponent<game::MoveComponent>();
    const engine::Vector3 gate(10.5f, 0.0f, 10.0f);
    hero->transform->set_position(gate);
    // The body is moved along with the transform so that the two agree on where the hero stands
    // when physics next runs. A hero without a body is moved by the transform alone.
    if (engine::Rigidbody* rb = move->rb.get()) rb->set_position(gate);
    game.Run(0.5f);
    EXPECT_TRUE(lot->isActive);
    // With the 0.5 s before it this makes 6.5 s since the move, enough for the drop due at 5 s.
    game.Run(6.0f);
    // Stops the test when nothing has landed, since the next check reads through SpawnedBuffDrop.
    ASSERT_FALSE(lot->posRuntimes[0].IsFree()) << "the first drop lands 5 s after the gate";
    // Compares addresses, not contents, and so relies on Content::Load giving the same object for
    // the same id.
    EXPECT_EQ(lot->posRuntimes[0].SpawnedBuffDrop->buffContainer,
              &engine::Content::Load<game::BuffContainer>("buffs/speed_drink"));
    // One drop has been made from the initial list, so the index stands at the second entry.
    EXPECT_EQ(lot->currentInitialBuffDropIndex, 1);
}

}  // namespace
