/*
 * Boots an engine scene with the converter, gravity and collision-effect systems running, and
 * checks what they do with records placed on entities. A test fills in a component record; Make
 * puts it on an object and raises the initialise event, at which the systems complete what the
 * record left open. The tests then step the physics, report a collision by hand or set up a
 * machine, and read the outcome from the body, the record, the renderers or the list of spawned
 * effects. The pool and bus pointers lead into the master system, so they hold from SetUp until
 * TearDown resets it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderCollisionProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/machines/CollideToVFXComponent.h"
#include "game/machines/CollideToVFXSystem.h"
#include "game/machines/GravityApplierComponent.h"
#include "game/machines/GravityApplierSystem.h"
#include "game/machines/Machine.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/ui/UIAnimators.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace {

// Hands out effect entities as the pool would, and keeps them.
class EffectPool : public game::AGameSystem {
public:
    std::vector<game::Entity*> spawned;
    void SetupEvents() override {
        // The prefab argument is ignored, so a call yields a bare entity. It is returned without
        // an initialise event, which leaves that step to the system that asked for the effect.
        gameEvent->OnSpawnEntityFromPool = [this](game::EntityComponent*) {
            engine::GameObject& go = engine::SceneManager::GetActiveScene()->CreateGameObject("Effect");
            game::Entity* e = go.AddComponent<game::EntityComponent>().ToEntity();
            spawned.push_back(e);
            return e;
        };
    }
};

class MachineScriptTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        // Has to stay first: the pool pointer below is a cast of systems[0], and static_cast would
        // not notice another type in that place.
        systems.push_back(std::make_unique<EffectPool>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        systems.push_back(std::make_unique<game::GravityApplierSystem>());
        systems.push_back(std::make_unique<game::CollideToVFXSystem>());
        // The vector is moved away here, so the pool and the bus are fetched back from the master
        // system.
        master = zx::test::StartSystems(std::move(systems), save);
        pool = static_cast<EffectPool*>(master->systems[0].get());
        bus = master->gameEvent.get();
    }
    void TearDown() override {
        // The systems are destroyed while the engine is still up; in the reverse order their
        // destructors would run after the engine fixture was torn down.
        master.reset();
        EngineFixture::TearDown();
    }

    // Takes over the record, wraps it in an entity on go and raises the initialise event, so
    // fields the systems read at set-up must be filled in before the call. The result is looked up
    // on the entity, which owns it; the caller's unique_ptr is empty afterwards.
    template <class Record>
    Record* Make(engine::GameObject& go, std::unique_ptr<Record> record) {
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<Record>();
    }
    engine::Rigidbody& Body(const std::string& name, engine::Vector3 at, float mass) {
        engine::GameObject& go = activeScene().CreateGameObject(name);
        go.transform().set_position(at);
        auto& body = go.AddComponent<engine::Rigidbody>();
        // With the engine's own gravity off, a change in velocity comes from the system under
        // test.
        body.useGravity = false;
        body.mass = mass;
        return body;
    }

    game::SaveData save;
    std::unique_ptr<game::MasterSystem> master;
    EffectPool* pool = nullptr;
    game::GameEvent* bus = nullptr;
};

// Each physics step adds 5 x step to the velocity per point, whatever the mass: two points pull
// twice as hard and, placed evenly about the centre, turn nothing; without points the pull acts
// at the entity's own position, also turning nothing.
TEST_F(MachineScriptTest, GravityPullsEachPointByForceTimesStepWhateverTheMass) {
    engine::Rigidbody& light = Body("Light", {0, 5, 0}, 1.0f);
    engine::Rigidbody& heavy = Body("Heavy", {10, 5, 0}, 40.0f);
    // Both points and force are left at their defaults, so this record also pins the default force
    // of 5 used in the expectation below.
    auto own = std::make_unique<game::GravityApplierComponent>();
    game::GravityApplierComponent* onOwn = Make(light.gameObject(), std::move(own));
    ASSERT_EQ(onOwn->points.size(), 1u) << "no points: the entity's own transform";
    EXPECT_EQ(onOwn->rb.get(), &light) << "no body: the one on the entity's object";

    engine::GameObject& left = activeScene().CreateGameObject("Left", &heavy.transform());
    engine::GameObject& right = activeScene().CreateGameObject("Right", &heavy.transform());
    // Equal pulls at x = -1 and x = +1 give opposite turning moments, which cancel; only the
    // downward parts add up.
    left.transform().set_localPosition({-1, 0, 0});
    right.transform().set_localPosition({1, 0, 0});
    auto two = std::make_unique<game::GravityApplierComponent>();
    two->gravityForce = 3.0f;
    two->points = {engine::Ref<engine::Transform>(&left.transform()), engine::Ref<engine::Transform>(&right.transform())};
    Make(heavy.gameObject(), std::move(two));

    const float step = engine::Time::fixedDeltaTime();
    Step(1, step);
    // The step enters twice, since force times step acts as an acceleration and then works for one
    // step. With a step of 0.02 s the light body would gain -5 x 0.0004 = -0.002, and the heavy
    // one -2 x 3 x 0.0004 = -0.0024 in spite of its mass of 40.
    EXPECT_NEAR(light.velocity().y, -5.0f * step * step, 1e-6f);
    EXPECT_NEAR(heavy.velocity().y, -2.0f * 3.0f * step * step, 1e-6f);
    EXPECT_NEAR(light.velocity().x, 0.0f, 1e-7f);
    EXPECT_NEAR(light.angularVelocity().magnitude(), 0.0f, 1e-7f);
    EXPECT_NEAR(heavy.angularVelocity().magnitude(), 0.0f, 1e-6f);
}

TEST_F(MachineScriptTest, AGravityPointOffTheCentreTurnsTheBody) {
    engine::Rigidbody& body = Body("Body", {0, 5, 0}, 1.0f);
    engine::GameObject& tip = activeScene().CreateGameObject("Tip", &body.transform());
    // The arm is (1, 0, 0) and the pull (0, -f, 0), so the moment about z is 1 x -f, which is
    // negative.
    tip.transform().set_localPosition({1, 0, 0});
    auto record = std::make_unique<game::GravityApplierComponent>();
    record->points = {engine::Ref<engine::Transform>(&tip.transform())};
    Make(body.gameObject(), std::move(record));
    Step(1, engine::Time::fixedDeltaTime());
    EXPECT_LT(body.angularVelocity().z, 0.0f) << "pulled down on the +x side: a turn about -z";
}

// Adds a ball with a collision-effect record, a ground on a layer the record targets and a wall on
// one it does not.
class CollideToVFXTest : public MachineScriptTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because Body and Make need the booted scene and the bus.
        MachineScriptTest::SetUp();
        engine::Rigidbody& body = Body("Ball", {0, 1, 0}, 1.0f);
        ball = &body;
        proxy = &body.gameObject().AddComponent<game::ColliderCollisionProxy>();
        auto record = std::make_unique<game::CollideToVFXComponent>();
        record->vfxPrefab = &engine::SceneManager::TemplateScene().CreateGameObject("Spark").AddComponent<game::EntityComponent>();
        record->colliderProxy = proxy;
        // Bits 3 and 6 give a mask of 8 + 64 = 72. The ground on layer 6 matches and the wall on
        // layer 4 does not.
        record->targetLayers = engine::LayerMask((1 << 3) | (1 << 6));
        vfx = Make(body.gameObject(), std::move(record));
        ground = &activeScene().CreateGameObject("Ground");
        ground->set_layer(6);
        // Differs from the contact point (1, 2, 3) used by Hit, so an effect's position tells
        // which of the two was taken.
        ground->transform().set_position({7, 0, 8});
        wall = &activeScene().CreateGameObject("Wall");
        wall->set_layer(4);
    }
    // A hit reported by the proxy, with a contact point when `contact` is set.
    void Hit(engine::GameObject& other, engine::Vector3 speed, bool contact = true) {
        // The collision below is given no speed, so the one that decides is the ball's own
        // velocity at the moment of the event.
        ball->set_velocity(speed);
        engine::Collision c;
        c.gameObject = &other;
        c.transform = &other.transform();
        if (contact) {
            c.contactCount = 1;
            c.contact.point = {1, 2, 3};
        }
        proxy->OnCollisionEnterEvent(c);
    }

    engine::Rigidbody* ball = nullptr;
    game::ColliderCollisionProxy* proxy = nullptr;
    game::CollideToVFXComponent* vfx = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* wall = nullptr;
};

TEST_F(CollideToVFXTest, AFastHitOnATargetLayerSpawnsAnEffectAtTheContactOrTheOtherObject) {
    EXPECT_EQ(vfx->targetLayerNumbers, (std::vector<int>{3, 6}));
    EXPECT_EQ(vfx->rb.get(), ball);
    // Lets 0.1 s pass before the first hit, longer than the cooldown, which the next test places
    // between 0.025 and 0.05 s.
    Step(2, 0.05f);
    Hit(*ground, {0, -4, 0});
    ASSERT_EQ(pool->spawned.size(), 1u) << "a speed of exactly the minimum counts";
    EXPECT_TRUE(pool->spawned[0]->inPlay()) << "the effect is initialised";
    EXPECT_EQ(pool->spawned[0]->transform->position(), engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(vfx->lastSpawnedTime, engine::Time::time());

    Step(1, 0.05f);
    // The length of (3, -3, 3) is about 5.2, above the minimum of 4 although no single component
    // reaches it: the whole velocity counts, not its downward part.
    Hit(*ground, {3, -3, 3}, false);
    ASSERT_EQ(pool->spawned.size(), 2u);
    EXPECT_EQ(pool->spawned[1]->transform->position(), engine::Vector3(7, 0, 8)) << "no contacts: the other object";
}

TEST_F(CollideToVFXTest, ASlowHitAnotherLayerOrAHitWithinTheCooldownSpawnsNothing) {
    Step(2, 0.05f);
    Hit(*ground, {0, -3.9f, 0});
    // Fast enough at 9, so the layer alone turns this hit away.
    Hit(*wall, {0, -9, 0});
    EXPECT_TRUE(pool->spawned.empty());
    // Comes at the same time as the two refused hits and still spawns, so a refused hit does not
    // start the cooldown.
    Hit(*ground, {0, -9, 0});
    ASSERT_EQ(pool->spawned.size(), 1u);
    Step(1, 0.025f);
    Hit(*ground, {0, -9, 0});
    EXPECT_EQ(pool->spawned.size(), 1u) << "0.025 s after the last effect";
    Step(1, 0.025f);
    // The hit refused 0.025 s ago did not restart the wait: the cooldown runs from the last
    // effect, not from the last hit.
    Hit(*ground, {0, -9, 0});
    EXPECT_EQ(pool->spawned.size(), 2u) << "0.05 s after it";
}

// The machine shows what its converter takes and makes and the input count; an override wins
// over the item icons, and a converter without input shows no icon and a count of 0.
TEST_F(MachineScriptTest, MachineSetupShowsTheConvertersIconsAndInputCount) {
    game::ResItem* bottle = Item("bottle");
    game::ResItem* money = Item("money");
    bottle->icon = Asset<engine::Sprite>("bottle-icon");
    money->icon = Asset<engine::Sprite>("money-icon");
    engine::Sprite* special = Asset<engine::Sprite>("special");

    // One converter and what its machine should show. A null toOverride leaves the output icon to
    // the item, and numberShown tells whether the number's object stays active.
    struct Case {
        std::vector<game::ResRuntime> from;
        engine::Sprite* toOverride;
        engine::Sprite* fromIcon;
        engine::Sprite* toIcon;
        int count;
        bool numberShown;
    };
    const Case cases[] = {
        {{game::ResRuntime(bottle, 3)}, nullptr, bottle->icon, money->icon, 3, true},
        {{game::ResRuntime(bottle, 2)}, special, bottle->icon, special, 2, true},
        {{}, nullptr, nullptr, money->icon, 0, false},
    };
    for (const Case& c : cases) {
        engine::GameObject& go = activeScene().CreateGameObject("Machine");
        auto& machine = go.AddComponent<game::Machine>();
        engine::GameObject& from = activeScene().CreateGameObject("From", &go.transform());
        engine::GameObject& to = activeScene().CreateGameObject("To", &go.transform());
        engine::GameObject& number = activeScene().CreateGameObject("Number", &go.transform());
        machine.fromIcon = &from.AddComponent<engine::SpriteRenderer>();
        machine.toIcon = &to.AddComponent<engine::SpriteRenderer>();
        auto& renderer = number.AddComponent<engine::MeshRenderer>();
        auto& setter = number.AddComponent<game::MaterialNumberSetter>();
        setter.targetRenderer = &renderer;
        machine.fromMaterialNumberSetter = &setter;
        auto converter = std::make_unique<game::ResConverterComponent>();
        converter->fromItems = c.from;
        converter->toItems = {game::ResRuntime(money, 1)};
        converter->toItemIconOverride = c.toOverride;
        // Nothing here hands the converter to the machine; the two share an object, so the
        // converter must be in place before Setup runs.
        Make(go, std::move(converter));

        machine.Setup(nullptr);
        EXPECT_EQ(machine.fromIcon->sprite, c.fromIcon);
        EXPECT_EQ(machine.toIcon->sprite, c.toIcon);
        EXPECT_EQ(number.activeSelf(), c.numberShown);
        // The number is read back from the renderer's property block. Without input its object is
        // inactive, and the property is not looked at.
        if (c.numberShown) {
            EXPECT_EQ(renderer.propertyBlock().GetFloat(engine::Shader::PropertyToID("_Number")), c.count);
        }
    }
}

}  // namespace
