// Resource objects: drops while damaged and at death, regeneration and the queries.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/ResObjComponent.h"
#include "game/dormant/ResObjID.h"
#include "game/dormant/ResObjSystem.h"
#include "game/dormant/ResObjTag.h"
#include "game/resources/ResDropComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::GetResObjParameters;
using game::HealthComponent;
using game::ResObjComponent;
using State = game::GetResObjParameters::HealthComponentState;

// Exercises resource objects through the bus: damage makes them drop, death and time bring them
// back, and queries pick them by kind, tag and health. SetUp starts the health and resource
// systems, then creates the ids and tags that the tests share. Object builds a ready, initialised
// resource for the queries, while the two regeneration tests wire their own holder because they
// need extra references set before Init. Objects here keep their entity on death, since a removed
// one could be neither found as dead nor revived.
class ResObjTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::HealthSystem>());
        systems.push_back(std::make_unique<game::ResObjSystem>());
        Start(std::move(systems));
        wood = Asset<game::ResObjTag>("wood");
        wood->tagID = "wood";
        tree = Asset<game::ResObjID>("tree");
        tree->id = "tree";
        // Only the tree carries a tag; the rock has none, so a query by wood can match trees but
        // not the rock.
        tree->tags = {wood};
        rock = Asset<game::ResObjID>("rock");
        rock->id = "rock";
    }

    // A template dropped through the drop command, named after what it stands for.
    game::EntityComponent* DropTemplate(const std::string& name) {
        // The name matters: the drop handler logs it, which is how a test tells one template from
        // another. The template itself is not passed to Init here.
        game::EntityComponent& t = Holder(name, {}, true);
        Add<game::ResDropComponent>(t);
        return &t;
    }
    // A resource object of `kind` at `at`; with a health of 100 that stays on death unless
    // `withHealth` is false.
    ResObjComponent* Object(game::ResObjID* kind, engine::Vector3 at, bool withHealth = true) {
        // The holder is named after the id, so the kind must have its id filled in before this is
        // called.
        game::EntityComponent& holder = Holder(kind->id, at);
        ResObjComponent* r = Add<ResObjComponent>(holder);
        r->id = kind;
        // The flag is set before Init, so the object never goes through set-up with removal on
        // death switched on.
        if (withHealth) Add<HealthComponent>(holder)->removeEntityWhenDied = false;
        Init(holder);
        return r;
    }
    // Meant for objects that were given a health; the one built without it is not passed here.
    static HealthComponent* HealthOf(ResObjComponent* r) { return r->owner()->GetComponent<HealthComponent>(); }

    game::ResObjTag* wood = nullptr;
    game::ResObjID* tree = nullptr;
    game::ResObjID* rock = nullptr;
};

TEST_F(ResObjTest, ItDropsWhileDamagedAndAtDeathAndComesBackOnlyWithThePlayerAway) {
    game::EntityComponent& holder = Holder("Tree");
    ResObjComponent* r = Add<ResObjComponent>(holder);
    r->id = tree;
    r->resDropPrefabs = {{DropTemplate("chip"), 2.0f}};
    r->finalResDropPrefabs = {{DropTemplate("log"), 2.0f}};
    engine::GameObject& area = Child(holder, "Area");
    auto& sphere = area.AddComponent<engine::SphereCollider>();
    // A radius of 3 around the tree contains the player at x = 1 and leaves it well outside at x =
    // 20.
    sphere.radius = 3;
    sphere.isTrigger = true;
    r->regenerateCollider = &area.AddComponent<game::ColliderTriggerProxy>();
    HealthComponent* h = Add<HealthComponent>(holder);
    h->removeEntityWhenDied = false;
    Init(holder);

    game::EntityComponent& player = Holder("Player", {1, 0, 0});
    player.gameObject().AddComponent<engine::SphereCollider>();
    Add<game::PlayerComponent>(player);
    Init(player);
    // The trigger is only noticed while time runs, so a few steps are needed before the flag can
    // be checked. The assertion stops the test here, as the later wait would prove nothing without
    // the player inside.
    Run(0.1f);
    ASSERT_TRUE(r->isPlayerInRegenerateCollider);

    std::vector<engine::Vector3> ends;
    // Assigned rather than added, because this command returns a value and has a single handler.
    // It records the drop and returns null, so nothing is spawned; the cast gives the lambda the
    // pointer type it has to return.
    bus->OnDropRes = [this, &ends](game::EntityComponent* prefab, engine::Vector3 start, engine::Vector3 end) {
        log.push_back(prefab->gameObject().name());
        EXPECT_EQ(start, (engine::Vector3{0, 2, 0}));
        ends.push_back(end);
        return static_cast<game::ResDropComponent*>(nullptr);
    };
    // Health goes 100, 90, 80, 50, 0. One chip falls for each fifth passed: none at 90, one at 80,
    // one more at 50 for passing 60, and three at the last hit for 40, 20 and 0.
    const auto hit = [this, h](int damage) { bus->OnPassImmunityThenApplyDamage(h, damage); };
    hit(10);
    EXPECT_TRUE(log.empty()) << "no drop until 20 points are lost";
    hit(10);
    EXPECT_EQ(log, (std::vector<std::string>{"chip"}));
    hit(30);
    EXPECT_EQ(log.size(), 2u) << "80 to 50 crosses one more fifth";
    hit(50);
    // The final drop comes after the chips of the same hit, so the killing blow yields three chips
    // and then the log.
    EXPECT_EQ(log, (std::vector<std::string>{"chip", "chip", "chip", "chip", "chip", "log"}));
    for (const engine::Vector3& end : ends) {
        EXPECT_FLOAT_EQ(end.y, 0.33f);
        // The tree stands at the origin, so the horizontal length of the end point is its distance
        // from the tree. It must lie in a ring from 1.75 to 3.5, with a small allowance for
        // rounding.
        const float d = std::hypot(end.x, end.z);
        EXPECT_GE(d, 1.75f - 1e-4f);
        EXPECT_LE(d, 3.5f + 1e-4f);
    }
    EXPECT_TRUE(h->isDead);
    EXPECT_FALSE(r->canDrop);

    Run(5.0f);
    EXPECT_TRUE(h->isDead) << "the player stands in the regenerate trigger";
    player.transform().set_position({20, 0, 0});
    // Five seconds passed without a revival while the player was near; once it is away, 1.1
    // seconds are enough, and health is back at the full 100.
    Run(1.1f);
    EXPECT_FALSE(h->isDead);
    EXPECT_TRUE(r->canDrop);
    EXPECT_EQ(h->currentHealth, 100);
}

TEST_F(ResObjTest, TheNearestQueryHonoursIdsTagsAndHealthState) {
    ResObjComponent* far = Object(rock, {5, 0, 0});
    ResObjComponent* living = Object(tree, {2, 0, 0});
    ResObjComponent* dead = Object(tree, {1, 0, 0});
    ResObjComponent* bare = Object(tree, {0.5f, 0, 0}, false);
    // The distances are chosen as traps: hidden at 0.1, bare at 0.5, dead at 1, living at 2 and
    // far at 5. A filter that lets through a wrong object returns it instead, as the wrong ones
    // are mostly nearer.
    ResObjComponent* hidden = Object(tree, {0.1f, 0, 0});
    // Switched off after Init, so the object has been set up and must be left out because it is
    // inactive.
    hidden->owner()->sceneObject->SetActive(false);
    bus->OnForceDie(HealthOf(dead));

    const engine::Vector3 o{0, 0, 0};
    const game::GetResObjParameters_ResObjID trees(o, {tree}, State::Alive);
    // An empty id list means any id, and Ignore also admits objects without health, so the nearest
    // active one, bare, wins.
    const game::GetResObjParameters_ResObjID anyId(o, {}, State::Ignore);
    const game::GetResObjParameters_ResObjID deadTrees(o, {tree}, State::Dead);
    const game::GetResObjParameters_ResObjID rocks(o, {rock}, State::Alive);
    // Bare is nearer than living but has no health, and so does not count as alive.
    const game::GetResObjParameters_ResObjTag woods(o, {wood}, State::Alive);
    const game::GetResObjParameters_ResObjTag anyTag(o, {}, State::Alive);
    // The base type names neither ids nor tags; it matches nothing, and a null pointer gives the
    // same result.
    const GetResObjParameters plain(o, State::Ignore);
    struct Case {
        const GetResObjParameters* parameters;
        ResObjComponent* expected;
    };
    for (const Case& c : {Case{&trees, living}, Case{&anyId, bare}, Case{&deadTrees, dead}, Case{&rocks, far},
                          Case{&woods, living}, Case{&anyTag, living}, Case{&plain, nullptr}, Case{nullptr, nullptr}})
        EXPECT_EQ(bus->GetNearestResObj(c.parameters), c.expected);
    const game::GetResObjParameters_ResObjID allTrees(o, {tree}, State::Ignore);
    // The comparison is ordered: the result follows the order of creation, not growing distance,
    // which would put bare first.
    EXPECT_EQ(bus->GetAllResObjs(&allTrees), (std::vector<ResObjComponent*>{living, dead, bare}));
}

TEST_F(ResObjTest, AForcedRegenerationComesBackAtItsPointWhatever) {
    game::EntityComponent& holder = Holder("Tree");
    ResObjComponent* r = Add<ResObjComponent>(holder);
    r->id = tree;
    engine::GameObject& spot = activeScene().CreateGameObject("Spot");
    spot.transform().set_position({4, 0, 4});
    r->regeneratePos = &spot.transform();
    // Switches off the return by itself, but the forced command below must work regardless.
    r->canRegenerate = false;
    Add<HealthComponent>(holder)->removeEntityWhenDied = false;
    Init(holder);
    int regenerated = 0;
    r->sceneEvent_onRegenerated.AddListener([&regenerated] { ++regenerated; });
    bus->OnForceDie(HealthOf(r));
    Run(5.0f);
    EXPECT_TRUE(HealthOf(r)->isDead) << "it does not come back by itself";
    bus->OnForceRegenerateResObj(r);
    EXPECT_FALSE(HealthOf(r)->isDead);
    EXPECT_EQ(r->owner()->transform->position(), (engine::Vector3{4, 0, 4}));
    EXPECT_EQ(regenerated, 1);

    // A pooled entity set up again wires its revival once, not once per life.
    int revivals = 0;
    // Added after the first revival, so the count covers only the second life.
    bus->OnResurrect += [&revivals](HealthComponent*) { ++revivals; };
    bus->OnUninitializeEntity(r->owner());
    Init(holder);
    bus->OnForceDie(HealthOf(r));
    bus->OnForceRegenerateResObj(r);
    EXPECT_EQ(revivals, 1);
}

}  // namespace
