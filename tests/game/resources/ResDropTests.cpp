/*
 * Follows single drops through their life: landing, lying idle, hiding, being collected, returning
 * to the pool and being written to the save data. Tests prepare a record on a holder, turn it into
 * an entity through Initialize or OnDropRes, run frames and then read the component, its collider
 * and the saved records. Further tests cover the search for the nearest drop and drops that take
 * their look from another object's mesh. The fixture's bus carries the requests, and Reload stands
 * between one session and the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/resources/DynamicResDrop.h"
#include "game/resources/DynamicResDropperComponent.h"
#include "tests/game/resources/ResFixture.h"

namespace restest {
namespace {

class ResDropTest : public ResFixture {
protected:
    // Puts the holder in the template scene, so it serves as a prefab for OnDropRes, whereas
    // holders made in the active scene are initialized directly.
    game::EntityComponent& Template(game::ResItem* item, int count = 1) {
        return DropHolder(engine::SceneManager::TemplateScene(), item, {}, count);
    }
    // Gives the record stored on the holder, not the component of a live entity. Fields are set
    // through it before Initialize or OnDropRes, so that the entity starts out with them.
    static game::ResDropComponent* Raw(game::EntityComponent& holder) {
        game::ResDropComponent* raw = nullptr;
        holder.TryGetComponentRaw(raw);
        return raw;
    }
    void Collect(game::ResDropComponent* drop, engine::Transform* to) { bus->OnCollectResDrop(drop, to, 0.0f); }
};

TEST_F(ResDropTest, ACollectedSaveableDropStaysGoneAfterAReload) {
    // The save flag and the id have to be in place before Initialize, because that is when a drop
    // already recorded as collected is taken out of play.
    auto build = [this](int id, engine::Vector3 pos) {
        game::EntityComponent& holder = DropHolder(activeScene(), bottle, pos);
        game::ResDropComponent* raw = Raw(holder);
        raw->isSaveable = true;
        raw->id = id;
        return Initialize(holder)->GetComponent<game::ResDropComponent>();
    };
    game::ResDropComponent* taken = build(7, {1, 0, 0});
    build(8, {20, 0, 0});
    // The player collects the drop at x = 1 within a frame, while the one at x = 20 stays out of
    // reach.
    game::ResCollectorComponent* c = MakePlayer();
    Frames(1);
    EXPECT_TRUE(taken->isCollected);
    EXPECT_EQ(Count(c, bottle), 1);

    Reload();
    // The collected one is written at once, the other at the save, uncollected.
    const auto& records = save->GetCurrentMapGroupData().ResDrops();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].ID(), 7);
    EXPECT_TRUE(records[0].IsCollected());
    EXPECT_EQ(records[1].ID(), 8);
    EXPECT_FALSE(records[1].IsCollected());

    // Building with the same ids again is what links the new entities to the records: 7 comes back
    // inactive and uncollectable, 8 as usual.
    game::ResDropComponent* gone = build(7, {1, 0, 0});
    game::ResDropComponent* still = build(8, {20, 0, 0});
    EXPECT_FALSE(gone->owner()->inPlay());
    EXPECT_FALSE(gone->owner()->sceneObject->activeSelf());
    EXPECT_FALSE(gone->canBeCollected);
    EXPECT_TRUE(still->owner()->inPlay());
    EXPECT_TRUE(still->canBeCollected);
    // The player is made anew after the reload, and his count of zero shows that drop 7 cannot be
    // picked up a second time.
    c = MakePlayer();
    Frames(2);
    EXPECT_EQ(Count(c, bottle), 0);
}

// Each copy starts from a record with isSaveable set and id 3. If collecting one wrote a record
// under that id, later copies of the same template would count as already collected and never
// appear.
TEST_F(ResDropTest, CopiesOfASaveableTemplateAreNotSavedUnderTheTemplatesId) {
    game::EntityComponent& prefab = Template(money, 5);
    Raw(prefab)->isSaveable = true;
    Raw(prefab)->id = 3;
    game::ResCollectorComponent* c = MakePlayer();
    game::ResDropComponent* first = bus->OnDropRes(&prefab, {1, 3, 0}, {1, 0, 0});
    ASSERT_NE(first, nullptr);
    // Shortens the landing of this one copy, so that it is down and collected within the four
    // frames.
    first->animationDrop.duration = 0.04f;
    Frames(4);
    EXPECT_EQ(Count(c, money), 5);
    Frames(30);

    Reload();
    EXPECT_TRUE(save->GetCurrentMapGroupData().ResDrops().empty());
    c = MakePlayer();
    game::ResDropComponent* later = bus->OnDropRes(&prefab, {1, 3, 0}, {1, 0, 0});
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->owner()->inPlay());
    EXPECT_TRUE(later->canBeCollected);
}

TEST_F(ResDropTest, ALandingDropTurnsItsColliderOnHalfwayAndEndsLiftedAboveItsEndPoint) {
    game::EntityComponent& prefab = Template(bottle);
    // With collecting and the idle phase switched off, the landing can be watched alone and
    // nothing picks the drop up before the test allows it.
    Raw(prefab)->isInitiallyCanBeCollected = false;
    Raw(prefab)->isIdleAnimationEnabled = false;
    Raw(prefab)->animationDrop.duration = 0.1f;
    // A template without a drop record spawns nothing.
    engine::GameObject& empty = engine::SceneManager::TemplateScene().CreateGameObject("NotADrop");
    game::EntityComponent& emptyHolder = empty.AddComponent<game::EntityComponent>();
    EXPECT_EQ(bus->OnDropRes(&emptyHolder, {}, {}), nullptr);
    // The cast relies on the fixture placing the pool system first in the list. An empty pool
    // shows that the refused template did not leave an unused entity behind.
    EXPECT_TRUE(master->systems[0] && static_cast<game::PoolSystem*>(master->systems[0].get())->pool.empty());

    game::ResDropComponent* drop = bus->OnDropRes(&prefab, {0, 4, 0}, {3, 0, 0});
    ASSERT_NE(drop, nullptr);
    engine::Transform* t = drop->owner()->transform;
    EXPECT_EQ(t->position(), engine::Vector3(0, 4, 0));
    EXPECT_FALSE(drop->collider->enabled());
    Frames(3);
    EXPECT_FALSE(drop->collider->enabled());
    Frames(1);  // the update that starts past half time
    EXPECT_TRUE(drop->collider->enabled());
    Frames(3);
    EXPECT_TRUE(drop->animationDrop.IsDone);
    // The end point has y = 0, so the drop comes to rest 0.33 above it.
    EXPECT_NEAR(t->position().y, 0.33f, 1e-4f);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-4f);
    // Without an idle phase the landing stays current and keeps the drop at its end point.
    t->set_position({5, 5, 5});
    Frames(1);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(drop->currentAnimationState, &drop->animationDrop);

    // Not collectable until told so: the collider alone does not make it collectable.
    Collect(drop, nullptr);
    EXPECT_FALSE(drop->isCollected);
    bus->OnSetTrueResDropCanBeCollected(drop);
    engine::GameObject& target = activeScene().CreateGameObject("Target");
    target.transform().set_position({3, 10, 0});
    Collect(drop, &target.transform());
    EXPECT_TRUE(drop->isCollected);
    Frames(5);
    target.transform().set_position({-3, 10, 0});  // the flight follows a moving target
    Frames(20);
    EXPECT_NEAR(t->position().x, -3.0f, 1e-4f);
    EXPECT_FALSE(drop->owner()->inPlay());

    // Taken again from the pool, the landing resets its scale.
    game::ResDropComponent* again = bus->OnDropRes(&prefab, {0, 4, 0}, {3, 0, 0});
    // Equal pointers prove that the pool reused the old entity. A new one would have scale one
    // anyway, and the next check would show nothing.
    EXPECT_EQ(again, drop);
    EXPECT_EQ(again->owner()->transform->localScale(), engine::Vector3::one());
}

TEST_F(ResDropTest, TheLandingEffectSitsBelowTheLandingPointUntilTheDropIsCollected) {
    engine::GameObject& dust = engine::SceneManager::TemplateScene().CreateGameObject("Dust");
    game::EntityComponent& dustHolder = dust.AddComponent<game::EntityComponent>();
    game::EntityComponent& prefab = Template(bottle);
    Raw(prefab)->dropVFXPrefab = &dustHolder;
    Raw(prefab)->animationDrop.duration = 0.1f;
    // Placed far from the landing point at x = 3, so that the player does not collect the drop
    // while the effect is being watched.
    MakePlayer({20, 0, 0});

    game::ResDropComponent* drop = bus->OnDropRes(&prefab, {0, 4, 0}, {3, 0, 0});
    ASSERT_NE(drop, nullptr);
    // Kept in a local because collecting sets currentVFX to null, and the effect's state has to be
    // read after that. The effect is already in place at the end point, 0.15 below it, while the
    // drop itself is still in the air.
    game::Entity* effect = drop->currentVFX;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform->position(), engine::Vector3(3, -0.15f, 0));
    Frames(10);
    EXPECT_TRUE(effect->inPlay()) << "the effect stays while the drop lies there";
    EXPECT_TRUE(effect->sceneObject->activeSelf());

    engine::GameObject& target = activeScene().CreateGameObject("Target");
    Collect(drop, &target.transform());
    EXPECT_EQ(drop->currentVFX, nullptr);
    EXPECT_FALSE(effect->inPlay()) << "collecting the drop takes its effect away at once";
    EXPECT_FALSE(effect->sceneObject->activeSelf());
}

// A drop placed directly in the scene has no landing and begins in its idle phase. After 0.1 s it
// switches to hiding, with its collider off, then shrinks to zero and leaves play. Although it is
// saveable, no record is written for it.
TEST_F(ResDropTest, AnIdleDropHidesWhenItsTimeRunsOutAndIsNotSaved) {
    game::EntityComponent& holder = DropHolder(activeScene(), bottle, {4, 0, 0});
    game::ResDropComponent* raw = Raw(holder);
    raw->isSaveable = true;
    raw->id = 11;
    raw->animationIdle.duration = 0.1f;
    raw->animationHide.duration = 0.04f;
    game::ResDropComponent* drop = Initialize(holder)->GetComponent<game::ResDropComponent>();
    EXPECT_EQ(drop->currentAnimationState, &drop->animationIdle);
    Frames(7);
    EXPECT_EQ(drop->currentAnimationState, &drop->animationHide);
    EXPECT_FALSE(drop->collider->enabled());
    Frames(5);
    EXPECT_FALSE(drop->owner()->inPlay());
    EXPECT_NEAR(drop->owner()->transform->localScale().x, 0.0f, 1e-5f);
    EXPECT_TRUE(save->GetCurrentMapGroupData().ResDrops().empty());

    // A looping idle restarts its time instead of ending.
    game::ResDropComponent* looping = MakeDrop(bottle, {-4, 0, 0});
    looping->animationIdle.isAutoHideAfterIdle = false;
    looping->animationIdle.duration = 0.1f;
    // Far more frames than the idle time needs, so without the restart the time would have passed
    // 0.1 s and the state would have changed.
    Frames(20);
    EXPECT_EQ(looping->currentAnimationState, &looping->animationIdle);
    EXPECT_LT(looping->animationIdle.Time, 0.1f + 1e-4f);
}

// From the origin a and b are both 3 away, and a wins as the one made first. From x = -1 the
// distances are 4 and 2, so b wins.
TEST_F(ResDropTest, NearestDropMatchesByItemOrWorthAndTheFirstWinsTies) {
    diamond->resValues.emplace_back(money, 50);
    game::ResDropComponent* a = MakeDrop(bottle, {3, 0, 0});
    game::ResDropComponent* b = MakeDrop(bottle, {-3, 0, 0});
    game::ResDropComponent* gem = MakeDrop(diamond, {10, 0, 0}, 2);
    using P = game::GetResDropParameters;
    // With neither items nor values to look for, nothing matches.
    EXPECT_EQ(bus->GetNearestResDrop(P({}, 1, {}, {})), nullptr);
    EXPECT_EQ(bus->GetNearestResDrop(P({}, 1, {bottle}, {})), a);
    EXPECT_EQ(bus->GetNearestResDrop(P({-1, 0, 0}, 1, {bottle}, {})), b);
    // The gem is found through its worth in money, without being named as an item.
    EXPECT_EQ(bus->GetNearestResDrop(P({}, 1, {}, {{money, 50}})), gem);
    // The count is a minimum: the gem drop holds 2, so a search for 3 passes it over.
    EXPECT_EQ(bus->GetNearestResDrop(P({}, 3, {diamond}, {})), nullptr);
    const auto all = bus->GetAllResDrops();
    EXPECT_EQ(std::count(all.begin(), all.end(), gem), 1);
}

TEST_F(ResDropTest, FragmentsGetNoDropWithoutADropperAndACopiedMeshWithOne) {
    engine::GameObject& source = activeScene().CreateGameObject("Wall");
    source.transform().set_localScale({2, 1, 1});
    auto& sourceFilter = source.AddComponent<engine::MeshFilter>();
    // Lives on the stack and is shared by pointer, both with the source filter and with the
    // spawned copy, so it has to outlast their use in this test.
    engine::Mesh mesh;
    mesh.boundsSize = {1, 3, 1};
    sourceFilter.sharedMesh = &mesh;
    auto& sourceRenderer = source.AddComponent<engine::MeshRenderer>();
    // No dropper has been initialized yet, so there is no prop template to spawn from and the
    // result is null.
    EXPECT_EQ(bus->OnSpawnDynamicResDropProp(&sourceRenderer, &sourceFilter, {1, 1, 1}), nullptr);

    // The prop template: a drop whose look is copied.
    engine::GameObject& propGo = engine::SceneManager::TemplateScene().CreateGameObject("Prop");
    auto& box = propGo.AddComponent<engine::BoxCollider>();
    auto& filter = propGo.AddComponent<engine::MeshFilter>();
    auto& renderer = propGo.AddComponent<engine::MeshRenderer>();
    auto& dynamic = propGo.AddComponent<game::DynamicResDrop>();
    dynamic.meshFilter = &filter;
    dynamic.meshRenderer = &renderer;
    dynamic.boxCollider = &box;
    auto& propHolder = propGo.AddComponent<game::EntityComponent>();
    auto propRecord = std::make_unique<game::ResDropComponent>();
    propRecord->item = bottle;
    propRecord->collider = &box;
    propHolder.components.emplace_back(std::move(propRecord));

    engine::GameObject& dropperGo = activeScene().CreateGameObject("Dropper");
    auto& dropperHolder = dropperGo.AddComponent<game::EntityComponent>();
    auto dropperRecord = std::make_unique<game::DynamicResDropperComponent>();
    dropperRecord->dynamicPropPrefab = &propHolder;
    dropperHolder.components.emplace_back(std::move(dropperRecord));
    // Registers the record as the dropper in use; from here on the same kind of request yields a
    // drop.
    Initialize(dropperHolder);
    EXPECT_NE(dropper->component, nullptr);

    game::ResDropComponent* drop = bus->OnSpawnDynamicResDropProp(&sourceRenderer, &sourceFilter, {0.5f, 0.5f, 0.5f});
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->owner()->inPlay());
    auto* copy = drop->owner()->sceneObject->GetComponent<game::DynamicResDrop>();
    EXPECT_EQ(copy->meshFilter->sharedMesh, &mesh);
    EXPECT_EQ(copy->CachedInitialScale, engine::Vector3(0.5f, 0.5f, 0.5f));
    // The expected size fits mesh bounds times source scale times the scale passed in: 1 * 2 * 0.5
    // = 1 for x and 3 * 1 * 0.5 = 1.5 for y.
    const engine::Vector3 size = drop->owner()->sceneObject->GetComponent<engine::BoxCollider>()->size;
    EXPECT_NEAR(size.x, 1.0f, 1e-4f);
    EXPECT_NEAR(size.y, 1.5f, 1e-4f);

    // A dynamic item credits through the dynamic callback with the copied scale.
    bottle->resItemType = game::ResItemType::Dynamic;
    game::ResCollectorComponent* c = MakePlayer({50, 0, 0});
    engine::Vector3 handedScale;
    c->OnIncreasedByDynamicResDrop = [&handedScale](game::ResDropComponent*, engine::MeshRenderer*,
                                                    engine::MeshFilter*, engine::Vector3 s) { handedScale = s; };
    // The drop is made collectable and then moved next to the player at x = 50, so one frame is
    // enough to collect it. The count rises by one as for other items, and the callback receives
    // the scale given at the spawn.
    bus->OnSetTrueResDropCanBeCollected(drop);
    drop->owner()->transform->set_position({50.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(Count(c, bottle), 1);
    EXPECT_EQ(handedScale, engine::Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace restest
