// Particle-effect appliers and targets.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/PFXApplierComponent.h"
#include "game/dormant/PFXApplierSystem.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/PFXTargetSystem.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::PFXApplierComponent;
using game::PFXTargetComponent;

// Follows effects from an applier to the points of a target. A target entering the applier's
// trigger is remembered, and the effects are applied at once or on request, with one sound for
// each application. Effects are pooled instances parented to the target's points, so the tests
// read the outcome from those points' active children. A target whose health is dead is switched
// off until it is resurrected.
class PFXTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::HealthSystem>());
        systems.push_back(std::make_unique<game::PFXApplierSystem>());
        systems.push_back(std::make_unique<game::PFXTargetSystem>());
        Start(std::move(systems));
        effect = &Holder("Sparks", {}, true);
        // Logs only whether the sound is varied; clip and position are ignored.
        bus->OnPlaySFX = [this](engine::AudioClip*, engine::Vector3, bool varied) {
            log.push_back(varied ? "sfx:varied" : "sfx");
        };
    }

    PFXApplierComponent* Applier(int spawnCountMax, bool autoApply = true) {
        game::EntityComponent& holder = Holder("Applier");
        PFXApplierComponent* a = Add<PFXApplierComponent>(holder);
        // The trigger works from set-up on, without a separate call to switch it on.
        a->isInitiallyColActive = true;
        a->isAutoApply = autoApply;
        a->spawnCountMax = spawnCountMax;
        a->pfxPrefab = effect;
        a->sfxClip = Asset<engine::AudioClip>("zap");
        engine::GameObject& trigger = Child(holder, "Trigger");
        auto& sphere = trigger.AddComponent<engine::SphereCollider>();
        // The applier stands at the origin and the target at x = 1, so a radius of 4 takes it in.
        sphere.radius = 4;
        sphere.isTrigger = true;
        a->colliderProxy = &trigger.AddComponent<game::ColliderTriggerProxy>();
        Init(holder);
        return a;
    }
    // A target with five points, standing inside the applier's trigger.
    PFXTargetComponent* Target(bool withHealth = false) {
        game::EntityComponent& holder = Holder("Target", {1, 0, 0});
        // Gives the trigger something to detect; a target without a collider would never be
        // noticed.
        holder.gameObject().AddComponent<engine::SphereCollider>();
        PFXTargetComponent* t = Add<PFXTargetComponent>(holder);
        for (int i = 0; i < 5; ++i) t->pos.emplace_back(&Child(holder, "Point" + std::to_string(i)).transform());
        if (withHealth) Add<game::HealthComponent>(holder)->removeEntityWhenDied = false;
        Init(holder);
        return t;
    }
    // The points that hold an active effect.
    static std::vector<int> Lit(const PFXTargetComponent* t) {
        std::vector<int> lit;
        for (int i = 0; i < static_cast<int>(t->pos.size()); ++i) {
            const engine::Transform& p = *t->pos[static_cast<size_t>(i)];
            for (int c = 0; c < p.childCount(); ++c)
                if (p.GetChild(c).gameObject().activeSelf()) lit.push_back(i);
        }
        return lit;
    }

    game::EntityComponent* effect = nullptr;
};

TEST_F(PFXTest, AnApplierPutsEffectsOnDistinctRandomPointsOrOnAllOfThem) {
    PFXTargetComponent* t = Target();
    Applier(3);
    // Gives physics a few steps to report the overlap, after which the applier acts unasked.
    Run(0.05f);
    const std::vector<int> lit = Lit(t);
    EXPECT_EQ(lit.size(), 3u);
    // Three entries and three distinct values together rule out a point being chosen twice.
    EXPECT_EQ(std::set<int>(lit.begin(), lit.end()).size(), 3u) << "three different points";
    EXPECT_EQ(log, (std::vector<std::string>{"sfx:varied"}));

    bus->OnResetPFXTargetPos(t);
    EXPECT_TRUE(Lit(t).empty()) << "the effects go back to their pool";
    // Asks for 8 effects where the target has 5 points: the number is cut to 5 and each point gets
    // one. With automatic applying off, the entry only fills the cache.
    PFXApplierComponent* wide = Applier(8, false);
    Run(0.05f);
    ASSERT_EQ(wide->cachedtargets.size(), 1u);
    bus->OnApplyPFXOnCachedTargets(wide);
    EXPECT_EQ(Lit(t), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PFXTest, AnInactiveTargetGetsNothingButTheSoundStillPlays) {
    PFXTargetComponent* t = Target(true);
    PFXApplierComponent* a = Applier(3, false);
    Run(0.05f);
    bus->OnForceDie(t->owner()->GetComponent<game::HealthComponent>());
    EXPECT_FALSE(t->isActive) << "a dead health's target is off";
    // Names the target directly and so bypasses the cache; it is the target's own state that stops
    // the effects.
    bus->OnApplyPFXOnSpecifiedTargets(a, {t});
    EXPECT_TRUE(Lit(t).empty());
    EXPECT_EQ(log, (std::vector<std::string>{"sfx:varied"}));
    bus->OnResurrect(t->owner()->GetComponent<game::HealthComponent>());
    EXPECT_TRUE(t->isActive);

    // 30 units away is far outside the radius of 4, so the next physics steps report the exit.
    t->owner()->transform->set_position({30, 0, 0});
    Run(0.05f);
    EXPECT_TRUE(a->cachedtargets.empty()) << "leaving the trigger drops the remembered target";
}

}  // namespace
