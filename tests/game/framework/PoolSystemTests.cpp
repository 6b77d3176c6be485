/*
 * Checks that the pool system creates instances from template holders, takes them back when they
 * leave play and hands them out again. Pools are keyed by the instance ID of the template, which
 * each pooled instance carries as its prefabID. Spawning only creates or reactivates an instance;
 * entering play is a separate OnInitializeEntity call, while OnUninitializeEntity both frees the
 * groups and returns the instance. The fixture needs a runtime and a loaded scene before the
 * master exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "tests/game/framework/TestRecords.h"

using namespace fwtest;

namespace {

class PoolSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitTestDefinition();
        runtime = std::make_unique<engine::Runtime>();
        // A single scene with nothing in it; the tests add what they need.
        engine::SceneManager::SetBuildList({{"Test", [](engine::Scene&) {}}});
        scene = &engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        master = std::make_unique<game::MasterSystem>(std::move(systems));
        pools = static_cast<game::PoolSystem*>(master->systems[0].get());
        bus = master->gameEvent.get();
        prefab = &Template("drop");
    }
    void TearDown() override {
        // The master goes first, so its teardown runs while the runtime and its scene still exist.
        master.reset();
        runtime.reset();
    }
    // Templates live in the template scene, apart from the loaded scene that receives the
    // instances.
    game::EntityComponent& Template(std::string name) {
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(std::move(name));
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<AlphaComponent>());
        return holder;
    }
    // Does both halves of putting an instance into play, and passes a null result through without
    // initialising it.
    game::Entity* Spawn(game::EntityComponent* from) {
        game::Entity* e = bus->OnSpawnEntityFromPool(from);
        if (e) bus->OnInitializeEntity(e);
        return e;
    }
    // Indexing the map adds an empty entry for an unknown ID. Tests that expect no entry at all
    // therefore look at the map directly.
    int Free(game::EntityComponent& of) { return static_cast<int>(pools->inactivePool[of.GetInstanceID()].size()); }

    std::unique_ptr<engine::Runtime> runtime;
    engine::Scene* scene = nullptr;
    std::unique_ptr<game::MasterSystem> master;
    game::PoolSystem* pools = nullptr;
    game::GameEvent* bus = nullptr;
    game::EntityComponent* prefab = nullptr;
};

TEST_F(PoolSystemTest, ANewInstanceIsConvertedButNotInitialised) {
    game::Entity* e = bus->OnSpawnEntityFromPool(prefab);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->inPlay());
    EXPECT_NE(e->sceneObject, &prefab->gameObject());
    EXPECT_EQ(e->sceneObject->scene(), scene);
    EXPECT_TRUE(e->sceneObject->activeInHierarchy());
    auto* holder = e->sceneObject->GetComponent<game::EntityComponent>();
    EXPECT_EQ(holder->owner(), e);
    EXPECT_EQ(holder->prefabID, prefab->GetInstanceID());
    // The instance is converted, the template is not, so it can go on being copied.
    EXPECT_EQ(prefab->owner(), nullptr);
    // This map counts the instances made from the template, in play or free; the inactive one
    // holds those that are free.
    EXPECT_EQ(pools->pool[prefab->GetInstanceID()].size(), 1u);
    EXPECT_EQ(Free(*prefab), 0);
    EXPECT_EQ(bus->OnSpawnEntityFromPool(nullptr), nullptr);
}

TEST_F(PoolSystemTest, ReturnedInstancesAreReusedLastInFirstOut) {
    game::Entity* a = Spawn(prefab);
    game::Entity* b = Spawn(prefab);
    // A marker to show below that reuse does not reset the records.
    a->GetComponent<AlphaComponent>()->value = 11;
    bus->OnUninitializeEntity(a);
    bus->OnUninitializeEntity(b);
    EXPECT_FALSE(a->sceneObject->activeSelf());
    EXPECT_EQ(Free(*prefab), 2);
    EXPECT_EQ(master->entityManager->GetEntityNumbers<AlphaComponentGroup>(), 0);

    // The second instance was returned last and so comes out first.
    EXPECT_EQ(Spawn(prefab), b);
    EXPECT_TRUE(b->sceneObject->activeSelf());
    game::Entity* again = Spawn(prefab);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->GetComponent<AlphaComponent>()->value, 11);
    // The stack is empty again: the next spawn makes a new instance.
    game::Entity* c = Spawn(prefab);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    // Five spawns made three instances.
    EXPECT_EQ(pools->pool[prefab->GetInstanceID()].size(), 3u);
    EXPECT_EQ(master->entityManager->GetEntityNumbers<AlphaComponentGroup>(), 3);
}

TEST_F(PoolSystemTest, TemplatesHaveSeparatePools) {
    game::EntityComponent& other = Template("other");
    game::Entity* a = Spawn(prefab);
    bus->OnUninitializeEntity(a);
    game::Entity* fromOther = Spawn(&other);
    // A free instance exists, but under the ID of the first template.
    EXPECT_NE(fromOther, a);
    EXPECT_EQ(Free(*prefab), 1);
}

TEST_F(PoolSystemTest, ASecondReturnOfTheSameInstanceIsIgnored) {
    game::Entity* a = Spawn(prefab);
    bus->OnUninitializeEntity(a);
    // Calls the pool directly, bypassing the manager. With assertions on, it dies in a child
    // process; with NDEBUG it runs here and must leave the free list at one entry.
    EXPECT_DEBUG_DEATH(pools->OnRemovedEntity(a), "returned twice");
    EXPECT_EQ(Free(*prefab), 1);
    EXPECT_EQ(Spawn(prefab), a);
    // A double entry would hand out the same instance again while it is in play.
    EXPECT_NE(Spawn(prefab), a);
}

TEST_F(PoolSystemTest, SceneEntitiesAreOnlyDeactivated) {
    // Created in the scene and not from a template, so there is no pool to return it to.
    engine::GameObject& go = scene->CreateGameObject("scenery");
    auto& holder = go.AddComponent<game::EntityComponent>();
    holder.components.emplace_back(std::make_unique<AlphaComponent>());
    game::Entity* e = holder.ToEntity();
    bus->OnInitializeEntity(e);
    bus->OnUninitializeEntity(e);
    EXPECT_FALSE(go.activeSelf());
    EXPECT_TRUE(pools->inactivePool.empty());
}

TEST_F(PoolSystemTest, BrandNewCopiesNeverEnterAPool) {
    prefab->prefabID = 5;
    game::Entity* e = bus->OnSpawnEntityBrandNew(prefab);
    ASSERT_NE(e, nullptr);
    // The copy keeps the template's own prefabID of 5; a pooled instance would carry the
    // template's instance ID.
    EXPECT_EQ(e->sceneObject->GetComponent<game::EntityComponent>()->prefabID, 5);
    bus->OnInitializeEntity(e);
    bus->OnUninitializeEntity(e);
    EXPECT_TRUE(pools->pool.empty());
    EXPECT_TRUE(pools->inactivePool.empty());
    // The deactivated copy was not kept for reuse, so the pool has to make an instance of its own.
    EXPECT_NE(Spawn(prefab), e);
}

TEST_F(PoolSystemTest, AnInstanceDestroyedWhileFreeIsNotHandedOut) {
    game::Entity* a = Spawn(prefab);
    game::Entity* b = Spawn(prefab);
    bus->OnUninitializeEntity(a);
    bus->OnUninitializeEntity(b);
    // The destroyed instance was returned last and would be the next one handed out. The spawn has
    // to pass over it and take the one below.
    engine::DestroyImmediate(*b->sceneObject);
    EXPECT_EQ(Spawn(prefab), a);
}

}  // namespace
