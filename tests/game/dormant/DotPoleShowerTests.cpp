// The static price-pole shower: active state, the player's entry and exit, and the hand-over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/StaticDotPoleShowerSystem.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/machines/StaticDotPoleData.h"
#include "game/machines/StaticDotPoleShowerComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::StaticDotPoleShowerComponent;

// Runs the shower system with real trigger volumes, while the fixture itself answers the spawn and
// remove events. The log then shows exactly when a pole is asked for and given back.
class StaticShowerTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::StaticDotPoleShowerSystem>());
        Start(std::move(systems));
        // Returns the fixture's own pole, so the shower keeps a pointer that tests can compare.
        // The target transform is noted to check where the pole was asked to stand.
        bus->OnSpawnStaticDotPole = [this](game::StaticDotPoleData d) {
            log.push_back("spawn " + d.Text);
            spawnedAt = d.TargetPos.get();
            return &pole;
        };
        bus->OnRemoveStaticDotPole = [this](game::StaticDotPoleComponent* p) {
            // Nothing is destroyed here, as the fixture owns the pole. A different pointer would
            // show up in the log as "remove other".
            log.push_back(p == &pole ? "remove" : "remove other");
        };
    }
    // Builds a shop at x = 10 with a trigger cube of side 4, reaching from x = 8 to 12. All fields
    // are set before Init, because set-up reads isInitiallyActive to switch the trigger on or off.
    StaticDotPoleShowerComponent* Shower(bool initiallyActive) {
        game::EntityComponent& holder = Holder("Shop", {10, 0, 0});
        StaticDotPoleShowerComponent* s = Add<StaticDotPoleShowerComponent>(holder);
        s->isInitiallyActive = initiallyActive;
        s->text = "100";
        engine::GameObject& volume = Child(holder, "Volume");
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.size = {4, 4, 4};
        box.isTrigger = true;
        trigger = &box;
        s->colliderProxy = &volume.AddComponent<game::ColliderTriggerProxy>();
        s->showPos = &Child(holder, "Top").transform();
        Init(holder);
        return s;
    }
    // Makes a sphere of radius 0.5 at the origin, well outside the cube. The PlayerComponent is
    // the only thing that sets the player apart from a visitor.
    engine::Transform& Walker(const std::string& name, bool isPlayer) {
        game::EntityComponent& holder = Holder(name, {0, 0, 0});
        holder.gameObject().AddComponent<engine::SphereCollider>().radius = 0.5f;
        if (isPlayer) Add<game::PlayerComponent>(holder);
        Init(holder);
        return holder.transform();
    }

    game::StaticDotPoleComponent pole;
    engine::Transform* spawnedAt = nullptr;
    engine::BoxCollider* trigger = nullptr;
};

TEST_F(StaticShowerTest, AnActiveShowerShowsItsPoleWhileThePlayerIsInside) {
    StaticDotPoleShowerComponent* s = Shower(true);
    EXPECT_TRUE(trigger->enabled());
    engine::Transform& visitor = Walker("Visitor", false);
    engine::Transform& player = Walker("Player", true);
    // The visitor goes in alone first, so an empty log proves that the overlap itself is not
    // enough.
    visitor.set_position({10, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(log.empty()) << "only the player counts";

    player.set_position({10, 0, 0});
    Run(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"spawn 100"});
    EXPECT_EQ(s->currentDotPole, &pole);
    EXPECT_EQ(spawnedAt, s->showPos.get());
    bus->OnStaticDotPoleShowerShow(s);
    EXPECT_EQ(log.size(), 1u) << "a second show while shown does nothing";

    // The visitor leaves while the player is still inside; the pole must stay, so exits are
    // filtered just like entries.
    visitor.set_position({-10, 0, 0});
    Run(0.1f);
    EXPECT_EQ(log.size(), 1u);
    player.set_position({-10, 0, 0});
    Run(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn 100", "remove"}));
    EXPECT_EQ(s->currentDotPole, nullptr);
    EXPECT_EQ(s->currentPlayer, nullptr);
    bus->OnStaticDotPoleShowerHide(s);
    EXPECT_EQ(log.size(), 2u) << "hide without a pole does nothing";
}

TEST_F(StaticShowerTest, AnInactiveShowerShowsNothingAndActivationWaitsForThePlayer) {
    StaticDotPoleShowerComponent* s = Shower(false);
    EXPECT_FALSE(trigger->enabled());
    // Even a direct show event is refused while the shower is inactive, not just entries through
    // the trigger.
    bus->OnStaticDotPoleShowerShow(s);
    EXPECT_TRUE(log.empty());

    bus->OnActivateStaticDotPoleShower(s);
    EXPECT_TRUE(s->isInitiallyActive) << "a later set-up keeps it active";
    EXPECT_TRUE(trigger->enabled());
    EXPECT_TRUE(log.empty()) << "no pole until the player enters";
    engine::Transform& player = Walker("Player", true);
    player.set_position({10, 0, 0});
    Run(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"spawn 100"});

    // Deactivation switches the trigger off but leaves the pole up, so taking it down needs a
    // separate hide.
    bus->OnDeactivateStaticDotPoleShower(s);
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(s->currentDotPole, &pole) << "deactivation leaves a shown pole";
    bus->OnStaticDotPoleShowerHide(s);
    // The shower is inactive by now, so this show is ignored and the log ends with the removal.
    bus->OnStaticDotPoleShowerShow(s);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn 100", "remove"}));
}

}  // namespace
