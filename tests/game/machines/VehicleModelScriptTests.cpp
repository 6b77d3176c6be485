// The bulldozer and excavator model scripts, which work on their own outside the vehicle systems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VehicleFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Content.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTag.h"
#include "game/machines/Bulldozer.h"
#include "game/machines/Excavator.h"
#include "game/machines/SplitObjComponent.h"

namespace vehicletest {
namespace {

// Base for the script tests: the game runs, but no vehicle is ridden. Frames of 1/64 s are exact
// in binary, so counted frames add up to exact times.
class VehicleModelScriptTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        StartGame();
    }
    // Gives the object an animator whose controller has a single Bool parameter, the one the
    // script under test sets. The controller is filled in code, so OnLoaded is called by hand once
    // the parameters are in place and before the animator receives it.
    engine::Animator& AnimatorWith(engine::GameObject& go, const std::string& parameter) {
        auto& animator = go.AddComponent<engine::Animator>();
        engine::AnimatorController* controller = Asset<engine::AnimatorController>(parameter + "Controller");
        engine::AnimatorControllerParameter p;
        p.name = parameter;
        p.type = engine::AnimatorControllerParameterType::Bool;
        controller->parameters = {p};
        controller->OnLoaded();
        animator.runtimeAnimatorController = controller;
        return animator;
    }
    // A solid object of the world whose entity carries `record`.
    template <class Record>
    Record* MakeSolid(const char* name, engine::Vector3 pos, std::unique_ptr<Record> record) {
        engine::GameObject& go = activeScene().CreateGameObject(name);
        go.transform().set_position(pos);
        // The collider is left as a non-trigger, which is what makes the object solid.
        go.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        // The record was moved into the holder, so its pointer is fetched again from the entity.
        return e->GetComponent<Record>();
    }
    // Moves by setting the position, then runs one frame so that the scripts notice it. That frame
    // counts toward the check intervals that the tests measure.
    void MoveObject(engine::GameObject& go, engine::Vector3 pos) {
        go.transform().set_position(pos);
        Step(1, 1.0f / 64.0f);
    }
};

class BulldozerScriptTest : public VehicleModelScriptTest {
protected:
    // The model stands at the origin facing +z; its blade reaches from z 1 to 2.
    void SetUp() override {
        VehicleModelScriptTest::SetUp();
        go = &activeScene().CreateGameObject("Bulldozer");
        // The object stays inactive while the script is wired below; each test activates it once
        // its drops or buildings are placed as it needs them.
        go->SetActive(false);
        engine::GameObject& blade = activeScene().CreateGameObject("Blade", &go->transform());
        blade.transform().set_localPosition({0, 0, 1.5f});
        auto& box = blade.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 2, 1};
        auto& proxy = blade.AddComponent<game::ColliderTriggerProxy>();
        heap = &activeScene().CreateGameObject("Heap", &go->transform()).transform();
        // Uneven on purpose of the check on x: only the y scale may follow the load, and x has to
        // stay 2.
        heap->set_localScale({2, 1, 3});
        wheel = &activeScene().CreateGameObject("Wheel", &go->transform()).transform();
        animator = &AnimatorWith(*go, game::Bulldozer::Parameter_Attack);
        script = &go->AddComponent<game::Bulldozer>();
        script->animator = animator;
        script->scoopCollider = &proxy;
        script->scoopDirtVisual = heap;
        script->wheels = {wheel};
        script->wheelRadius = 0.5f;
        // One fewer than the four bottles the test lays out, so the cap is reached.
        script->referenceMaxScoopedResDrops = 3;
        script->excludeResItemsFromScoop = {tyre};
        blade_ = &blade.transform();
    }
    engine::GameObject* go = nullptr;
    game::Bulldozer* script = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* heap = nullptr;
    engine::Transform* wheel = nullptr;
    // The parent that scooped drops are expected to have.
    engine::Transform* blade_ = nullptr;
};

TEST_F(BulldozerScriptTest, TheBladeScoopsUpToItsReferenceCountWithoutTheCollectorAndDisablingDropsThem) {
    std::vector<game::ResDropComponent*> bottles;
    // All four lie inside the blade's box, which spans x -2 to 2 and z 1 to 2, so only the cap can
    // keep one out.
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) bottles.push_back(MakeDrop(bottle, {x, 0, 1.5f}));
    // Also inside the box, so being left on the ground is due to the exclusion list and not to
    // distance.
    game::ResDropComponent* excluded = MakeDrop(tyre, {0, 0, 1.8f});
    go->SetActive(true);
    Step(1, 0.02f);

    ASSERT_EQ(script->scoopedResDrops.size(), 3u) << "the reference count caps the load";
    // Drops are expected to be taken in the order they were made, which leaves the last one out.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const game::ResDropComponent* d = bottles[static_cast<std::size_t>(i)];
        EXPECT_TRUE(d->collider->isTrigger);
        EXPECT_TRUE(d->collider->attachedRigidbody()->isKinematic);
        EXPECT_FALSE(d->collider->attachedRigidbody()->useGravity);
        EXPECT_EQ(d->owner()->sceneObject->transform().parent(), blade_);
    }
    EXPECT_FALSE(bottles[3]->collider->isTrigger) << "the fourth stays on the ground";
    EXPECT_FALSE(excluded->collider->isTrigger) << "an excluded item is ignored";
    EXPECT_TRUE(probe->questIncreases.empty()) << "the model script raises nothing";
    // A full load, 3 of 3, gives the full height of 2.2.
    EXPECT_NEAR(heap->localScale().y, 2.2f, 1e-5f);
    EXPECT_EQ(heap->localScale().x, 2.0f);

    // The heap follows the load: a drop despawned by its own system leaves it.
    bottles[0]->owner()->sceneObject->SetActive(false);
    Step(1, 1.0f / 64.0f);
    EXPECT_EQ(script->scoopedResDrops.size(), 2u);
    EXPECT_NEAR(heap->localScale().y, 2.2f * 2.0f / 3.0f, 1e-5f);

    // Scooped drops drift back into the blade's area: z beyond 0.1 moves 1 per second toward 0.
    engine::Transform& t = bottles[1]->owner()->sceneObject->transform();
    t.set_localPosition({0, 0, 0.6f});
    // 16 frames of 1/64 s are 0.25 s, which at 1 per second brings z from 0.6 to 0.35, still
    // outside the 0.1 band where the drift ends.
    Step(16, 1.0f / 64.0f);
    EXPECT_NEAR(t.localPosition().z, 0.35f, 1e-4f);

    // Disabling must release the load at once; no frame runs before the checks.
    script->set_enabled(false);
    EXPECT_TRUE(script->scoopedResDrops.empty());
    // Starts at 1 because the first bottle was deactivated earlier and had already left the load.
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        const game::ResDropComponent* d = bottles[static_cast<std::size_t>(i)];
        EXPECT_FALSE(d->collider->isTrigger);
        EXPECT_FALSE(d->collider->attachedRigidbody()->isKinematic);
        EXPECT_TRUE(d->collider->attachedRigidbody()->useGravity);
        EXPECT_EQ(d->owner()->sceneObject->transform().parent(), nullptr);
    }
    script->set_enabled(true);
    Step(1, 1.0f / 64.0f);
    EXPECT_NEAR(heap->localScale().y, 0.1f, 1e-5f) << "empty";
}

TEST_F(BulldozerScriptTest, ItAttacksABreakableObjectNearbyUntilItDrivesAwayAndTurnsItsWheels) {
    go->SetActive(true);
    Step(1, 1.0f / 64.0f);
    EXPECT_FALSE(animator->GetBool(game::Bulldozer::Parameter_Attack)) << "nothing to break";

    MakeSolid("Crate", {1, 0, 0}, std::make_unique<game::SplitObjComponent>());
    // Seven frames are 0.109 s, long enough for the script's next look around.
    Step(7, 1.0f / 64.0f);
    EXPECT_TRUE(animator->GetBool(game::Bulldozer::Parameter_Attack)) << "found at the next check";

    // 4 m away the target is still held (up to 5 m); 1.2 m further it is dropped.
    MoveObject(*go, {-3, 0, 0});
    Step(7, 1.0f / 64.0f);
    EXPECT_TRUE(animator->GetBool(game::Bulldozer::Parameter_Attack));
    // Clears the turn built up by the first move, so that the angle below comes from the next 1.2
    // m alone.
    wheel->set_localRotation(engine::Quaternion::identity());
    MoveObject(*go, {-4.2f, 0, 0});
    // The turn is distance over radius, 1.2 / 0.5 = 2.4 rad or about 137.5 degrees. It stays under
    // 180, beyond which Angle would report the shorter way round. The model faces +z but moves
    // along x, so the distance covered counts, whatever its direction.
    EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::identity(), wheel->localRotation()), 1.2f / 0.5f * 57.29578f,
                0.05f)
        << "1.2 m on wheels of radius 0.5";
    Step(7, 1.0f / 64.0f);
    EXPECT_FALSE(animator->GetBool(game::Bulldozer::Parameter_Attack));
}

// Sets up an excavator script that reacts to one building tag, with a second tag to tell apart.
// The model is inactive until a test activates it, so the time of its first search is known.
class ExcavatorScriptTest : public VehicleModelScriptTest {
protected:
    void SetUp() override {
        VehicleModelScriptTest::SetUp();
        target = Asset<game::BuildingTag>("target");
        other = Asset<game::BuildingTag>("other");
        go = &activeScene().CreateGameObject("Excavator");
        go->SetActive(false);
        animator = &AnimatorWith(*go, game::Excavator::Parameter_DropShake);
        script = &go->AddComponent<game::Excavator>();
        script->animator = animator;
        script->targetDropShakeBuildingTag = target;
    }
    game::BuildingComponent* Building(game::BuildingTag* tag, engine::Vector3 pos) {
        auto record = std::make_unique<game::BuildingComponent>();
        record->buildingTag = tag;
        // The tag is set before the entity is initialised, so the building is complete when the
        // game first sees it.
        return MakeSolid("Building", pos, std::move(record));
    }
    bool Shaking() const { return animator->GetBool(game::Excavator::Parameter_DropShake); }

    game::BuildingTag* target = nullptr;
    game::BuildingTag* other = nullptr;
    engine::GameObject* go = nullptr;
    game::Excavator* script = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(ExcavatorScriptTest, TheArmShakesWhileABuildingOfTheTargetTagStandsNear) {
    Building(other, {1, 0, 0});
    go->SetActive(true);
    // The first search runs in this frame and starts the half-second rhythm that the frame counts
    // below rely on.
    Step(1, 1.0f / 64.0f);
    EXPECT_FALSE(Shaking()) << "a building of another tag";

    game::BuildingComponent* building = Building(target, {0, 0, 1});
    // 31 frames are 0.484 s, just short of the next search; the two after them bring it to 0.516
    // s.
    Step(31, 1.0f / 64.0f);
    EXPECT_FALSE(Shaking()) << "the next search comes half a second after the first";
    Step(2, 1.0f / 64.0f);
    EXPECT_TRUE(Shaking());
    EXPECT_EQ(script->currentBuilding.get(), building);

    // Held up to 4.44 m, dropped beyond.
    MoveObject(*go, {0, 0, -3.3f});
    // 32 frames are exactly half a second, so whatever the phase, one search falls within them.
    Step(32, 1.0f / 64.0f);
    EXPECT_TRUE(Shaking());
    MoveObject(*go, {0, 0, -4});
    Step(32, 1.0f / 64.0f);
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(script->currentBuilding.get(), nullptr);

    // Back beside it, then the building goes inactive: the next search finds nothing.
    MoveObject(*go, {0, 0, 0});
    Step(32, 1.0f / 64.0f);
    ASSERT_TRUE(Shaking());
    building->owner()->sceneObject->SetActive(false);
    Step(32, 1.0f / 64.0f);
    EXPECT_FALSE(Shaking());
}

// The hero's buff models of the shipped content carry the two scripts, wired to their own parts.
TEST_F(VehicleModelScriptTest, TheShippedBuffModelsScoopAttackAndShakeWithTheirOwnParts) {
    // Points the content loader at the shipped files and clears what it held, so the prefabs below
    // come from there.
    engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
    engine::Content::Reset();
    engine::GameObject& dozer = engine::Instantiate(engine::Content::Prefab("models/buff_bulldozer"));
    auto* bulldozer = dozer.GetComponent<game::Bulldozer>();
    ASSERT_NE(bulldozer, nullptr);
    game::ResDropComponent* drop = MakeDrop(bottle, {0, 0, 1.3f});
    // Placed beyond the drop, so one bulldozer scoops and attacks at the same time.
    MakeSolid("Crate", {0, 0, 2.5f}, std::make_unique<game::SplitObjComponent>());
    Step(2, 0.02f);
    EXPECT_EQ(bulldozer->scoopedResDrops.size(), 1u);
    EXPECT_EQ(drop->owner()->sceneObject->transform().parent(), &bulldozer->scoopCollider->transform())
        << "riding the blade";
    EXPECT_TRUE(dozer.GetComponent<engine::Animator>()->GetBool(game::Bulldozer::Parameter_Attack));

    // At x 20 the excavator and its warehouse are far from the bulldozer's drop and crate.
    engine::GameObject& digger = engine::Instantiate(engine::Content::Prefab("models/buff_excavator"),
                                                     engine::Vector3(20, 0, 0), engine::Quaternion::identity());
    auto* excavator = digger.GetComponent<game::Excavator>();
    ASSERT_NE(excavator, nullptr);
    auto record = std::make_unique<game::BuildingComponent>();
    // Loads the shipped tag instead of making one, because the prefab's script is wired to a tag
    // from the same content.
    record->buildingTag = &engine::Content::Load<game::BuildingTag>("buildings/warehouse");
    game::BuildingComponent* warehouse = MakeSolid("Warehouse", {20, 0, 2.5f}, std::move(record));
    Step(2, 0.02f);
    EXPECT_EQ(excavator->currentBuilding.get(), warehouse);
    EXPECT_TRUE(digger.GetComponent<engine::Animator>()->GetBool(game::Excavator::Parameter_DropShake));
}

}  // namespace
}  // namespace vehicletest
