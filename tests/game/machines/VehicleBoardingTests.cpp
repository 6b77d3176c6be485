// Boarding and leaving vehicles on their pads, the remover areas and the pads' show modes.
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffApplierSystem.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/Buffs.h"
#include "game/world/player/MoveSystem.h"

namespace vehicletest {
namespace {

// Starts the game in SetUp with the fixture's defaults; the tests then place their own player and
// pads.
class VehicleBoardingTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        StartGame();
    }
    bool PadModelShown(const game::VehicleDropComponent* pad) const { return pad->model->gameObject().activeSelf(); }
};

// Follows one full round: a stop with no pad near, boarding, a repeated stop on the same visit,
// then a second visit that gives the vehicle back.
TEST_F(VehicleBoardingTest, AStopOnAPadBoardsItsVehicleAndAStopOnTheEmptyPadReturnsIt) {
    Player p = MakePlayer();
    game::VehicleDropComponent* pad = MakePad(VT::Excavator, {5, 0, 0});
    Step(1, 0.02f);
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::None) << "a stop away from every pad does nothing";

    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::Excavator);
    EXPECT_EQ(p.slot->currentAppliedVehicleDrop.get(), pad);
    EXPECT_FALSE(pad->isShowing);
    EXPECT_FALSE(PadModelShown(pad));
    EXPECT_FALSE(p.look->enabled) << "the hero's own look is hidden";
    EXPECT_TRUE(p.excavator->model->activeSelf());
    EXPECT_FLOAT_EQ(p.body->mass, 300.0f);
    // Records each boarding once; the repeated stop that follows must not make the hero leave the
    // vehicle.
    EXPECT_EQ(probe->applied, (std::vector<VT>{VT::Excavator}));

    // The same visit is processed once: a second stop keeps the vehicle.
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::Excavator);

    // Leaving the pad and coming back begins a new visit. Without the trip to the origin the next
    // stop would still belong to the processed one and change nothing.
    MoveTo(p, {0, 0, 0});
    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_EQ(p.slot->currentAppliedVehicleDrop.get(), nullptr);
    EXPECT_TRUE(pad->isShowing);
    EXPECT_TRUE(PadModelShown(pad));
    EXPECT_TRUE(p.look->enabled);
    EXPECT_FALSE(p.excavator->model->activeSelf());
    EXPECT_FLOAT_EQ(p.body->mass, 1.0f);
}

// Changing pads has to undo the first boarding before the second takes the slot, otherwise the
// excavator's pad would stay hidden and the hero's look disabled.
TEST_F(VehicleBoardingTest, AStopOnAnotherPadLeavesTheDrivenVehicleFirstAndOtherHiddenPadsDoNothing) {
    Player p = MakePlayer();
    game::VehicleDropComponent* excavatorPad = MakePad(VT::Excavator, {5, 0, 0});
    // The entity has no wrecking ball: that pad boards nothing but still takes the slot.
    game::VehicleDropComponent* ballPad = MakePad(VT::WreckingBall, {-5, 0, 0});
    MoveTo(p, {5, 0, 0});
    p.Stop();
    MoveTo(p, {-5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::WreckingBall);
    EXPECT_TRUE(excavatorPad->isShowing) << "the first vehicle went back to its pad";
    EXPECT_FALSE(ballPad->isShowing);
    EXPECT_TRUE(p.look->enabled) << "the excavator gave the look back; the missing ball changes nothing";
    EXPECT_EQ(probe->applied, (std::vector<VT>{VT::Excavator, VT::WreckingBall}));

    // A pad hidden by something else is not the applied one: stopping there does nothing.
    bus->OnHideVehicleDrop(excavatorPad);
    // The pad under the hero is an excavator's, but the slot belongs to the ball pad, so this stop
    // must neither board nor return anything.
    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::WreckingBall);
}

// Unlike a pad, the area works on entry alone: the test moves the hero in and does not stop there.
TEST_F(VehicleBoardingTest, ARemoverAreaReturnsTheVehicleOfADriverAndIgnoresAWalker) {
    Player p = MakePlayer();
    game::VehicleDropComponent* pad = MakePad(VT::Excavator, {5, 0, 0});
    engine::GameObject& area = activeScene().CreateGameObject("Remover");
    area.transform().set_position({0, 0, 10});
    auto& box = area.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    auto& proxy = area.AddComponent<game::ColliderTriggerProxy>();
    auto& holder = area.AddComponent<game::EntityComponent>();
    auto record = std::make_unique<game::VehicleRemoverAreaComponent>();
    // Set before the entity is initialized, so the system has a proxy to listen to when it takes
    // the record in.
    record->colliderProxy = &proxy;
    holder.components.emplace_back(std::move(record));
    bus->OnInitializeEntity(holder.ToEntity());

    // First on foot: entering without a vehicle must leave the slot empty and the pad showing.
    MoveTo(p, {0, 0, 10});
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_TRUE(pad->isShowing);

    MoveTo(p, {5, 0, 0});
    p.Stop();
    ASSERT_EQ(p.slot->currentVehicleType, VT::Excavator);
    // The same spot again, now driving. The pad comes back although the hero is far from it.
    MoveTo(p, {0, 0, 10});
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_TRUE(pad->isShowing);
    EXPECT_TRUE(p.look->enabled);
}

// Returning a vehicle with too little fuel locks its pad, and the station stays visible until a
// check finds the tank full.
TEST_F(VehicleBoardingTest, APadLeftLockedShowsRefillingUntilTheFirstCheckAfterItsTankIsFull) {
    Player p = MakePlayer();
    game::VehicleDropComponent* pad = MakePad(VT::Excavator, {5, 0, 0});
    engine::GameObject& station = activeScene().CreateGameObject("Station", &pad->owner()->sceneObject->transform());
    auto& animation = station.AddComponent<game::FuelStationAnimation>();
    pad->fuelStationAnimation = &animation;
    EXPECT_EQ(bus->GetAllVehicleDrops(), (std::vector<game::VehicleDropComponent*>{pad}));

    MoveTo(p, {5, 0, 0});
    p.Stop();
    // A tenth of 300 is 30, so 5 is below the limit when the vehicle is returned.
    p.Tank(VT::Excavator).currentFuel = 5;  // below a tenth of 300
    MoveTo(p, {0, 0, 0});
    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_TRUE(station.activeSelf());
    EXPECT_EQ(animation.CurrentRoutine(), game::FuelStationAnimation::Routine::Idle);

    // Filling the tank does not hide the station by itself; the 6 s that follow give the next
    // check time to run and the station time to shrink.
    bus->OnRefuelVehicleFuel(p.fuel, &p.Tank(VT::Excavator));
    Seconds(6.0f);
    EXPECT_EQ(animation.CurrentRoutine(), game::FuelStationAnimation::Routine::None);
    EXPECT_FALSE(station.activeSelf()) << "the station shrank away at the check";
}

// A hero whose running buffs include a container tagged as uncombinable with vehicles cannot board;
// buffs of other tags, or none, do not block.
class VehicleBuffTagTest : public VehicleFixture {
protected:
    // Buffs need their own systems here: one applies the containers, the other handles the
    // movement that the test buff changes.
    std::vector<std::unique_ptr<game::AGameSystem>> extraSystems() override {
        std::vector<std::unique_ptr<game::AGameSystem>> more;
        more.push_back(std::make_unique<game::MoveSystem>());
        more.push_back(std::make_unique<game::BuffApplierSystem>());
        return more;
    }
    void SetUp() override {
        VehicleFixture::SetUp();
        rideTag = Key("rideTag", 92);
        drinkTag = Key("drinkTag", 93);
        // Changes the player's component list before a test uses the player, so the blocking tag
        // and the buff component belong to every hero made in this class.
        extraPlayer = [this](engine::GameObject&, game::EntityComponent& holder) {
            // The applier is found by its type, not by its place in the list. The append comes
            // after the loop, because growing the vector while iterating over it would invalidate
            // the iterators.
            for (auto& c : holder.components)
                if (auto* slot = dynamic_cast<game::VehicleApplierComponent*>(c.get()))
                    slot->uncombinableWithBuffTags = {rideTag};
            auto buffs = std::make_unique<game::BuffApplierComponent>();
            buffs->id = "Player";
            buffs->isSaveable = false;
            holder.components.emplace_back(std::move(buffs));
        };
        StartGame();
    }
    // Each container speeds the hero up under its own key, so that their runtimes stay apart.
    game::BuffContainer* Container(const std::string& id, game::KeyInt* tag, float seconds) {
        game::BuffContainer* c = Asset<game::BuffContainer>(id);
        c->id = id;
        c->categoryID = id;
        c->tag = tag;
        auto kind = std::make_unique<game::Buff_IncreaseMoveSpeed>();
        // The counter gives 101, 102, 103 and so on, clear of the tag keys 92 and 93 and different
        // for each container.
        kind->incrementKey = Key(id + "Key", 100 + static_cast<int>(++containers));
        kind->duration = seconds;
        kind->moveSpeedIncrement = 100;
        c->buffs.emplace_back(std::move(kind));
        return c;
    }
    // Relies on the component added by the extraPlayer hook.
    void Apply(const Player& p, game::BuffContainer* c) {
        bus->OnApplyBuff(p.entity->GetComponent<game::BuffApplierComponent>(), c, std::nullopt);
    }

    int containers = 0;
    game::KeyInt* rideTag = nullptr;
    game::KeyInt* drinkTag = nullptr;
};

// Three buffs run at once, but only the scooter carries the tag listed as uncombinable, so
// boarding must depend on it alone.
TEST_F(VehicleBuffTagTest, ABlockingBuffKeepsTheVisitUnprocessedUntilItEnds) {
    Player p = MakePlayer();
    MakePad(VT::Excavator, {5, 0, 0});
    Apply(p, Container("drink", drinkTag, 30.0f));
    Apply(p, Container("untagged", nullptr, 30.0f));
    Apply(p, Container("scooter", rideTag, 2.0f));
    ASSERT_EQ(p.entity->GetComponent<game::BuffApplierComponent>()->buffRuntimes.size(), 3u);

    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::None) << "the scooter's tag blocks boarding";
    EXPECT_FALSE(p.slot->isCooldownProcessVehicleDrop) << "the refused stop leaves the visit open";
    EXPECT_TRUE(probe->prompts.empty()) << "a blocked stop is not a fuel refusal";

    // The scooter's 2 s are over, while the two 30 s buffs still run and must not block the next
    // stop.
    Seconds(2.5f);
    ASSERT_EQ(p.entity->GetComponent<game::BuffApplierComponent>()->buffRuntimes.size(), 2u) << "the scooter ended";
    // There is no move between the two stops. A processed visit would ignore this one, so boarding
    // shows that the refusal did not use the visit up.
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::Excavator) << "the same visit boards once nothing blocks";
}

}  // namespace
}  // namespace vehicletest
