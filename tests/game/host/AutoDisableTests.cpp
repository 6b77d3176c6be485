/*
 * Drives the auto-disable countdown through a real master system that also holds the pool system.
 * A test spawns entities, advances the master by frame lengths it chooses, and then reads the
 * in-play state, the active flag and the names collected from the uninitialize event. No real time
 * passes, so each countdown can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/common/AutoDisableComponent.h"
#include "game/host/AutoDisableSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class AutoDisableTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        scene = &Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<PoolSystem>());
        systems.push_back(std::make_unique<AutoDisableSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        // Borrowed from the master system, so it is usable only while master exists.
        bus = master->gameEvent.get();
        bus->OnUninitializeEntity += [this](Entity* e) { removed.push_back(e->sceneObject->name()); };
    }
    void TearDown() override {
        // The master system goes first, before the base fixture takes down what it set up.
        master.reset();
        EngineFixture::TearDown();
    }

    // Converts a holder with one countdown record and raises OnInitializeEntity, which starts the
    // countdown. The tests go on reading the returned entity after it has been disabled.
    Entity& Spawn(const std::string& name, float duration, bool nullifyParent = false,
                  engine::Transform* parent = nullptr) {
        engine::GameObject& go = scene->CreateGameObject(name, parent);
        auto& holder = go.AddComponent<EntityComponent>();
        AutoDisableComponent record;
        record.duration = duration;
        record.nullifyParent = nullifyParent;
        holder.components.emplace_back(std::make_unique<AutoDisableComponent>(record));
        Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return *e;
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    std::vector<std::string> removed;
};

TEST_F(AutoDisableTest, AnEntityGoesInTheFirstFrameItsCountdownDropsBelowZero) {
    struct Case {
        float duration;
        float frame;
        int disabledInFrame;
    };
    // 3 - 1 - 1 - 1 = 0 is not below 0, so the fourth frame takes it.
    const Case cases[] = {{3.0f, 1.0f, 4}, {0.0f, 1.0f, 1}, {1.0f, 0.25f, 5}, {0.5f, 1.0f, 1}, {2.0f, 0.75f, 3}};
    // With 1.0 and 0.25, four frames reach exactly 0 and the fifth gives -0.25. With 2.0 and 0.75
    // the values are 1.25, 0.5 and -0.25, so the third frame takes it. All these numbers are exact
    // in binary, so rounding cannot move the frame.
    for (const Case& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration) + ", frame " + std::to_string(c.frame));
        removed.clear();
        Entity& e = Spawn("fx", c.duration);
        // Stops one frame short; for a case of 1 the loop does not run and the checks see the
        // freshly spawned entity.
        for (int frame = 1; frame < c.disabledInFrame; ++frame) master->OnUpdate(c.frame);
        EXPECT_TRUE(e.inPlay());
        EXPECT_TRUE(e.sceneObject->activeSelf());
        master->OnUpdate(c.frame);
        EXPECT_FALSE(e.inPlay());
        EXPECT_FALSE(e.sceneObject->activeSelf());
        EXPECT_EQ(removed, std::vector<std::string>{"fx"});
        master->OnUpdate(c.frame);
        EXPECT_EQ(removed.size(), 1u) << "disabled once per initialisation";
    }
}

TEST_F(AutoDisableTest, RemovalsDuringTheWalkNeitherSkipNorRepeatOthers) {
    Entity& a = Spawn("a", 0.0f);
    Entity& b = Spawn("b", 5.0f);
    Entity& c = Spawn("c", 0.0f);
    Entity& d = Spawn("d", 5.0f);
    // Entities a and c drop to -1 and leave, while b and d go from 5 to 4. A neighbour skipped
    // after a removal would still show 5, and one visited twice would show 3.
    master->OnUpdate(1.0f);
    EXPECT_EQ(removed, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(a.inPlay());
    EXPECT_FALSE(c.inPlay());
    EXPECT_FLOAT_EQ(b.GetComponent<AutoDisableComponent>()->cooldown, 4.0f);
    EXPECT_FLOAT_EQ(d.GetComponent<AutoDisableComponent>()->cooldown, 4.0f);
}

TEST_F(AutoDisableTest, EveryInitialisationRestartsTheCountdownFromTheCurrentDuration) {
    Entity& e = Spawn("sfx", 0.0f);
    master->OnUpdate(0.1f);
    ASSERT_FALSE(e.inPlay());

    // A sound player sets the clip length before it initialises the entity again.
    e.GetComponent<AutoDisableComponent>()->duration = 2.0f;
    // Disabling switched the object off, so it is switched on again before the second
    // initialisation.
    e.sceneObject->SetActive(true);
    bus->OnInitializeEntity(&e);
    EXPECT_FLOAT_EQ(e.GetComponent<AutoDisableComponent>()->cooldown, 2.0f);
    // 2 - 1.5 leaves 0.5, still in play; the next frame gives -0.5.
    master->OnUpdate(1.5f);
    EXPECT_TRUE(e.inPlay());
    master->OnUpdate(1.0f);
    EXPECT_FALSE(e.inPlay());
    EXPECT_EQ(removed.size(), 2u);
}

TEST_F(AutoDisableTest, NullifyParentDetachesKeepingTheWorldPosition) {
    engine::GameObject& parent = scene->CreateGameObject("parent");
    parent.transform().set_position({10, 0, 0});
    Entity& detached = Spawn("detached", 0.0f, true, &parent.transform());
    Entity& kept = Spawn("kept", 0.0f, false, &parent.transform());
    // Under a parent at x 10, local (1, 2, 3) is world (11, 2, 3), which must survive the
    // detaching.
    detached.transform->set_localPosition({1, 2, 3});
    master->OnUpdate(0.1f);
    EXPECT_EQ(detached.transform->parent(), nullptr);
    EXPECT_FLOAT_EQ(detached.transform->position().x, 11.0f);
    EXPECT_FLOAT_EQ(detached.transform->position().z, 3.0f);
    EXPECT_EQ(kept.transform->parent(), &parent.transform());
    EXPECT_FALSE(kept.sceneObject->activeSelf());
}

TEST_F(AutoDisableTest, APooledEffectGoesBackToItsPool) {
    engine::GameObject& templ = engine::SceneManager::TemplateScene().CreateGameObject("vfx");
    auto& prefab = templ.AddComponent<EntityComponent>();
    prefab.components.emplace_back(std::make_unique<AutoDisableComponent>());
    Entity* first = bus->OnSpawnEntityFromPool(&prefab);
    ASSERT_NE(first, nullptr);
    bus->OnInitializeEntity(first);
    // Has to exceed the record's default duration, since this test sets none.
    master->OnUpdate(3.5f);
    ASSERT_FALSE(first->inPlay());
    // Getting the same pointer back shows that the entity was reused and no second one was made.
    EXPECT_EQ(bus->OnSpawnEntityFromPool(&prefab), first);
}

}  // namespace
}  // namespace game
