// Explosions, healing areas, self-exploders and the resurrector on small scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/ExplosionComponent.h"
#include "game/dormant/ExplosionSystem.h"
#include "game/dormant/HealingAreaComponent.h"
#include "game/dormant/HealingAreaSystem.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/dormant/ResObjID.h"
#include "game/dormant/ResObjTag.h"
#include "game/dormant/ResurrectorComponent.h"
#include "game/dormant/ResurrectorSystem.h"
#include "game/dormant/SelfExploderComponent.h"
#include "game/dormant/SelfExploderSystem.h"
#include "game/dormant/SpawnParamaters.h"
#include "game/dormant/TargetType.h"
#include "game/machines/CharacterComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::HealthComponent;

// Runs the five area systems together on the fixture's bus and records each push sent to a health.
// The helpers build holders that carry a trigger, a health or an explosion.
class AreaEffectTest : public zx::test::DormantFixture {
protected:
    // The base SetUp has to run first, since Start and the bus belong to it. The recorder is added
    // with += so that it joins any handlers already subscribed and does not replace them.
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::HealthSystem>());
        systems.push_back(std::make_unique<game::ExplosionSystem>());
        systems.push_back(std::make_unique<game::HealingAreaSystem>());
        systems.push_back(std::make_unique<game::SelfExploderSystem>());
        systems.push_back(std::make_unique<game::ResurrectorSystem>());
        Start(std::move(systems));
        bus->OnApplyForceToHealth += [this](HealthComponent* h, engine::Vector3 f) {
            forces.push_back(f);
            pushed.push_back(h);
        };
    }

    // A trigger sphere under the holder, with the proxy that hands its callbacks over.
    game::ColliderTriggerProxy* Trigger(game::EntityComponent& holder, float radius) {
        // The sphere sits on a child object, apart from the holder's own colliders. The proxy goes
        // on that same child, because it finds its collider on its own object. The returned
        // pointer belongs to the scene.
        engine::GameObject& go = Child(holder, "Trigger");
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = true;
        return &go.AddComponent<game::ColliderTriggerProxy>();
    }
    // A health of 100 with `colliders` small spheres on its own object, in play.
    HealthComponent* Target(const std::string& name, engine::Vector3 at, int colliders = 1, bool player = false) {
        // Components are added first and Init comes last, so the entity is initialised with its
        // full set. Each extra collider makes the same health enter a trigger once more, which the
        // explosion test uses.
        game::EntityComponent& holder = Holder(name, at);
        for (int i = 0; i < colliders; ++i) holder.gameObject().AddComponent<engine::SphereCollider>().radius = 0.25f;
        if (player) Add<game::PlayerComponent>(holder);
        HealthComponent* h = Add<HealthComponent>(holder);
        Init(holder);
        return h;
    }
    // An explosion at the origin whose trigger reaches 10 units, set off by its own health.
    HealthComponent* Explosive(game::ExplosionComponent*& explosion) {
        // The caller receives the explosion through the reference parameter and the health as the
        // return value; killing that health sets the explosion off.
        game::EntityComponent& holder = Holder("Barrel");
        explosion = Add<game::ExplosionComponent>(holder);
        explosion->colliderProxy = Trigger(holder, 10);
        explosion->isInitiallyColliderEnabled = true;
        HealthComponent* h = Add<HealthComponent>(holder);
        // Keeps the barrel's entity after its death, so the tests can still read the explosion's
        // lists and collider.
        h->removeEntityWhenDied = false;
        Init(holder);
        return h;
    }

    // Parallel to pushed: the entries at one index come from one event, so both must be filled
    // together.
    std::vector<engine::Vector3> forces;
    std::vector<HealthComponent*> pushed;
};

// Damage and push go out once per collider inside the trigger, not once per health. The push has
// the same strength at any distance within reach: 100 along the unit direction, with the vertical
// part removed afterwards.
TEST_F(AreaEffectTest, AnExplosionHitsAndPushesWhatItsFlagsAccept) {
    game::ExplosionComponent* explosion = nullptr;
    HealthComponent* barrel = Explosive(explosion);
    HealthComponent* aside = Target("Aside", {3, 4, 0});
    HealthComponent* centre = Target("Centre", {0, 0, 0});
    HealthComponent* twice = Target("Twice", {0, 0, -2}, 2);
    HealthComponent* player = Target("Player", {1, 0, 0}, 1, true);
    // Gives the physics time to report the enters; the explosion acts on its lists, which are
    // empty until then. The four entries are Aside, Centre and Twice counted double.
    Run(0.1f);
    ASSERT_EQ(explosion->currentHealthsInCollider.size(), 4u) << "the player is not among the default targets";
    std::vector<std::string> sounds;
    bus->OnPlaySFX = [&sounds](engine::AudioClip*, engine::Vector3, bool) { sounds.push_back("boom"); };

    bus->OnForceDie(barrel);
    EXPECT_EQ(aside->currentHealth, 80);
    EXPECT_EQ(centre->currentHealth, 80);
    EXPECT_EQ(twice->currentHealth, 60) << "two colliders inside: hit twice";
    EXPECT_EQ(player->currentHealth, 100);
    ASSERT_EQ(forces.size(), 4u);
    // Collects the pushes of one health, so the checks do not depend on the order in which the
    // targets are hit.
    const auto pushOf = [this](const HealthComponent* h) {
        std::vector<engine::Vector3> found;
        for (std::size_t i = 0; i < pushed.size(); ++i)
            if (pushed[i] == h) found.push_back(forces[i]);
        return found;
    };
    // The horizontal part of the unit direction: (3, 4, 0) / 5 x 100 without its Y.
    ASSERT_EQ(pushOf(aside).size(), 1u);
    EXPECT_NEAR(pushOf(aside)[0].x, 60.0f, 1e-4f);
    EXPECT_EQ(pushOf(aside)[0].y, 0.0f);
    // The centre has no direction to push in. The event is still sent, with a zero vector, and
    // must not carry the result of a division by zero.
    EXPECT_EQ(pushOf(centre), (std::vector<engine::Vector3>{engine::Vector3()})) << "no push at the centre";
    ASSERT_EQ(pushOf(twice).size(), 2u) << "pushed twice";
    // Distance 2 gives the full 100, just as distance 5 does for Aside before its Y is dropped.
    EXPECT_NEAR(pushOf(twice)[1].z, -100.0f, 1e-4f);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(explosion->currentHealthsInCollider.size(), 4u) << "exploding keeps the lists";

    // Disabling the trigger also empties the lists, as opposed to the explosion itself, which left
    // the four entries in place.
    bus->OnDisableExplosionCollider(explosion);
    EXPECT_TRUE(explosion->currentHealthsInCollider.empty());
    EXPECT_FALSE(explosion->colliderProxy->Collider()->enabled());
}

// A character is judged by its selfTargetType alone, and the flags must cover all of its kinds.
// Turncoat shares Enemy with the explosion's flags and is still refused, while the fighters' flags
// cover both of its kinds. An entity without a CharacterComponent counts as Player if it has a
// PlayerComponent and as Other if not.
TEST_F(AreaEffectTest, TargetKindsAcceptCharactersByTheirOwnFlagsAndOthersByPlayerOrOther) {
    using game::TargetType;
    const auto entity = [this](const char* name, bool player, int character) {
        game::EntityComponent& holder = Holder(name);
        if (player) Add<game::PlayerComponent>(holder);
        // Zero means that no CharacterComponent is added, so Hero and Crate take the path for
        // non-characters.
        if (character) Add<game::CharacterComponent>(holder)->selfTargetType = static_cast<TargetType>(character);
        return Init(holder);
    };
    const game::Entity* hero = entity("Hero", true, 0);
    const game::Entity* crate = entity("Crate", false, 0);
    const game::Entity* enemy = entity("Enemy", false, 1);
    const game::Entity* both = entity("Turncoat", false, 1 | 8);
    const TargetType explosion = TargetType::Enemy | TargetType::Other;
    const TargetType healing = TargetType::Player | TargetType::Other;
    const TargetType fighters = TargetType::Enemy | TargetType::Friendly;
    struct Case {
        TargetType flags;
        const game::Entity* target;
        bool accepted;
    };
    for (const Case& c : {Case{explosion, hero, false}, Case{explosion, crate, true}, Case{explosion, enemy, true},
                          Case{explosion, both, false}, Case{healing, hero, true}, Case{healing, enemy, false},
                          Case{fighters, hero, false}, Case{fighters, crate, false}, Case{fighters, both, true}})
        EXPECT_EQ(game::TargetTypeUtility::ValidateTargetType(c.flags, *c.target), c.accepted)
            << c.target->sceneObject->name() << " with flags " << static_cast<int>(c.flags);
}

TEST_F(AreaEffectTest, AHealingAreaGivesOnePointPerSecondToWhomItAccepts) {
    game::EntityComponent& holder = Holder("Spring");
    game::HealingAreaComponent* area = Add<game::HealingAreaComponent>(holder);
    area->colliderProxy = Trigger(holder, 5);
    auto* tag = Asset<game::ResObjTag>("tree");
    tag->tagID = "tree";
    // The tags matter only for resource objects: the player has none and is healed all the same.
    area->targetTags = {tag};
    Init(holder);

    HealthComponent* player = Target("Player", {1, 0, 0}, 1, true);
    game::EntityComponent& rockHolder = Holder("Rock", {0, 0, 1});
    rockHolder.gameObject().AddComponent<engine::SphereCollider>();
    auto* untagged = Asset<game::ResObjID>("rock");
    // The id carries no tag, so nothing matches the area's "tree" and the rock is turned away
    // although it lies within reach.
    Add<game::ResObjComponent>(rockHolder)->id = untagged;
    HealthComponent* rock = Add<HealthComponent>(rockHolder);
    Init(rockHolder);
    // Both start at full health, where healing could not show, so they are brought down to 50
    // first.
    bus->OnPassImmunityThenApplyDamage(player, 50);
    bus->OnPassImmunityThenApplyDamage(rock, 50);

    // The running total is 0.9 s, then 1.1 s, then 4.1 s, which makes 0, 1 and 4 whole seconds:
    // 50, 51 and 54. The fraction left over after a point is carried on.
    Run(0.9f);
    EXPECT_EQ(player->currentHealth, 50);
    Run(0.2f);
    EXPECT_EQ(player->currentHealth, 51);
    Run(3.0f);
    EXPECT_EQ(player->currentHealth, 54);
    EXPECT_EQ(rock->currentHealth, 50) << "a resource object needs a shared tag";
    // The refused rock is not even listed; the test against the flags and tags happens on
    // entering, not on each heal.
    ASSERT_EQ(area->currenHealths.size(), 1u);
}

// A health destroyed inside a trigger sends no exit; neither list may keep reaching it.
TEST_F(AreaEffectTest, HealthsDestroyedInsideAreasAreDroppedNotReached) {
    game::ExplosionComponent* explosion = nullptr;
    HealthComponent* barrel = Explosive(explosion);
    game::EntityComponent& springHolder = Holder("Spring");
    game::HealingAreaComponent* area = Add<game::HealingAreaComponent>(springHolder);
    area->colliderProxy = Trigger(springHolder, 5);
    // Narrows the area to Other, which fits both targets, as they have neither a player nor a
    // character component.
    area->targetType = game::TargetType::Other;
    Init(springHolder);
    HealthComponent* kept = Target("Kept", {1, 0, 0});
    HealthComponent* gone = Target("Gone", {0, 0, 1});
    Run(0.1f);
    ASSERT_EQ(explosion->currentHealthsInCollider.size(), 2u);
    ASSERT_EQ(area->currenHealths.size(), 2u);
    bus->OnPassImmunityThenApplyDamage(kept, 50);
    std::vector<const HealthComponent*> healed;
    // Assigned with =, so this takes the place of the handler that would raise the health. The
    // request is recorded, but Kept stays at 50, and the explosion below takes it to 30 and not
    // 31.
    bus->OnIncreaseHealth = [&healed](HealthComponent* h, int) { healed.push_back(h); };

    // Immediate destruction removes the health while both lists still refer to it. The next heal
    // and the explosion each have to drop the entry before using it.
    engine::DestroyImmediate(*gone->owner()->sceneObject);
    Run(1.0f);
    EXPECT_EQ(healed, std::vector<const HealthComponent*>{kept});
    // Checked after the heal has run: the dead entry is removed from the list, not merely skipped.
    EXPECT_EQ(area->currenHealths.size(), 1u);

    bus->OnForceDie(barrel);
    EXPECT_EQ(kept->currentHealth, 30);
    EXPECT_EQ(pushed, std::vector<HealthComponent*>{kept});
    EXPECT_EQ(explosion->currentHealthsInCollider.size(), 1u);
}

// The effect targets inside the trigger are held the same way: a destroyed one gets no effect.
TEST_F(AreaEffectTest, EffectTargetsDestroyedInsideAnExplosionAreDroppedNotReached) {
    game::ExplosionComponent* explosion = nullptr;
    HealthComponent* barrel = Explosive(explosion);
    explosion->pfxPrefab = &Holder("Sparks", {}, true);
    // These targets have a collider but no health, so they appear only in the explosion's effect
    // list.
    auto target = [this](const std::string& name, engine::Vector3 at) {
        game::EntityComponent& holder = Holder(name, at);
        holder.gameObject().AddComponent<engine::SphereCollider>().radius = 0.25f;
        game::PFXTargetComponent* t = Add<game::PFXTargetComponent>(holder);
        Init(holder);
        return t;
    };
    game::PFXTargetComponent* kept = target("Kept", {1, 0, 0});
    game::PFXTargetComponent* gone = target("Gone", {0, 0, 1});
    Run(0.1f);
    ASSERT_EQ(explosion->currentPFXTargetInCollider.size(), 2u);
    std::vector<const game::PFXTargetComponent*> sparked;
    bus->OnSpawnPFXOnTarget = [&sparked](game::PFXTargetComponent* t, const game::SpawnParamaters&) { sparked.push_back(t); };

    // No time passes between the destruction and the explosion, so the explosion itself must
    // notice the dead entry; no update in between can have removed it.
    engine::DestroyImmediate(*gone->owner()->sceneObject);
    bus->OnForceDie(barrel);
    EXPECT_EQ(sparked, std::vector<const game::PFXTargetComponent*>{kept});
    EXPECT_EQ(explosion->currentPFXTargetInCollider.size(), 1u);
}

// Follows one pooled object through spawn, shrinking, return to the pool and reuse. The parts
// shrink evenly to nothing over 3 seconds, after which the entity leaves play.
TEST_F(AreaEffectTest, ASelfExploderBlowsItsPartsApartAndShrinksThemAway) {
    game::EntityComponent& debris = Holder("Debris", {}, true);
    game::SelfExploderComponent* record = Add<game::SelfExploderComponent>(debris);
    engine::GameObject& loose = Child(debris, "Loose");
    loose.transform().set_localPosition({1, 0, 0});
    loose.transform().set_localScale({2, 2, 2});
    loose.AddComponent<engine::Rigidbody>().useGravity = false;
    // Listed as a part but without a Rigidbody, so it cannot be pushed; the spawn has to get past
    // it.
    engine::GameObject& fixed = Child(debris, "Fixed");
    record->partTranforms = {&loose.transform(), &fixed.transform()};

    // Spawns from the prefab. The entity is fetched afterwards because the event returns nothing.
    bus->OnSpawnSelfExploder(&debris, {5, 0, 0});
    game::Entity* spawned = master->entityManager->GetFirst<game::SelfExploderComponentGroup>();
    ASSERT_NE(spawned, nullptr);
    auto* parts = spawned->GetComponent<game::SelfExploderComponent>();
    engine::Transform* part = parts->parts[0].Transform.get();
    EXPECT_EQ(spawned->transform->position(), (engine::Vector3{5, 0, 0}));
    Run(1.5f);
    // The scale falls by 2 in 3 s, so the tolerance of 0.02 allows for about 0.03 s of difference
    // in timing.
    EXPECT_NEAR(part->localScale().x, 1.0f, 0.02f) << "half of its initial 2";
    EXPECT_GT(part->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f) << "pushed away from the centre";
    // Brings the total to 2.95 s, just short of the end; the following 0.1 s crosses 3 s.
    Run(1.45f);
    EXPECT_TRUE(spawned->inPlay());
    Run(0.1f);
    EXPECT_FALSE(spawned->inPlay());

    // Displaces the part by hand while the object is in the pool. The reuse must restore the pose
    // recorded at the start, or the part would begin at (7, 7, 7) with the scale it had shrunk to.
    part->set_localPosition({7, 7, 7});
    bus->OnSpawnSelfExploder(&debris, {0, 0, 0});
    // The old pointer is still valid and in play again, which shows that the same entity was
    // reused and no second one created.
    EXPECT_TRUE(spawned->inPlay()) << "the pooled object comes back";
    EXPECT_EQ(part->localPosition(), (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(part->localScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(AreaEffectTest, TheResurrectorActsAfterSixtySecondsAtItsPoint) {
    game::EntityComponent& holder = Holder("Golem", {1, 0, 1});
    HealthComponent* h = Add<HealthComponent>(holder);
    // The dead entity has to remain, since the resurrector brings back this same health.
    h->removeEntityWhenDied = false;
    game::ResurrectorComponent* resurrector = Add<game::ResurrectorComponent>(holder);
    engine::GameObject& spot = activeScene().CreateGameObject("Spot");
    spot.transform().set_position({9, 0, 9});
    resurrector->resurrectPos = &spot.transform();
    Init(holder);

    bus->OnForceDie(h);
    EXPECT_TRUE(resurrector->isResurrecting);
    // The two runs bracket the delay: dead at 59.9 s, alive at 60.1 s and moved to the spot.
    Run(59.9f);
    EXPECT_TRUE(h->isDead);
    Run(0.2f);
    EXPECT_FALSE(h->isDead);
    EXPECT_EQ(holder.transform().position(), (engine::Vector3{9, 0, 9}));
    EXPECT_FALSE(resurrector->isResurrecting);

    bus->OnForceDie(h);
    Run(10.0f);
    // Resurrected by someone else 10 s into the second wait. The holder is then moved, so that a
    // late action of the resurrector would show as a jump back to (9, 0, 9).
    bus->OnResurrect(h);
    holder.transform().set_position({2, 0, 2});
    // Ends 61 s after the second death, past the moment at which the delay would have run out.
    Run(51.0f);
    EXPECT_EQ(holder.transform().position(), (engine::Vector3{2, 0, 2})) << "alive by then: not moved again";
}

}  // namespace
