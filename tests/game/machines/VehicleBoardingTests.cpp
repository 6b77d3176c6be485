// Boarding and leaving vehicles on their pads, the remover areas and the pads' show modes.
#include <gtest/gtest.h>

#include "VehicleFixture.h"

namespace vehicletest {
namespace {

class VehicleBoardingTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        StartGame();
    }
    bool PadModelShown(const game::VehicleDropComponent* pad) const { return pad->model->gameObject().activeSelf(); }
};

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
    EXPECT_EQ(probe->applied, (std::vector<VT>{VT::Excavator}));

    // The same visit is processed once: a second stop keeps the vehicle.
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::Excavator);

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
    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::WreckingBall);
}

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
    record->colliderProxy = &proxy;
    holder.components.emplace_back(std::move(record));
    bus->OnInitializeEntity(holder.ToEntity());

    MoveTo(p, {0, 0, 10});
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_TRUE(pad->isShowing);

    MoveTo(p, {5, 0, 0});
    p.Stop();
    ASSERT_EQ(p.slot->currentVehicleType, VT::Excavator);
    MoveTo(p, {0, 0, 10});
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_TRUE(pad->isShowing);
    EXPECT_TRUE(p.look->enabled);
}

TEST_F(VehicleBoardingTest, APadLeftLockedShowsRefillingUntilTheFirstCheckAfterItsTankIsFull) {
    Player p = MakePlayer();
    game::VehicleDropComponent* pad = MakePad(VT::Excavator, {5, 0, 0});
    engine::GameObject& station = activeScene().CreateGameObject("Station", &pad->owner()->sceneObject->transform());
    auto& animation = station.AddComponent<game::FuelStationAnimation>();
    pad->fuelStationAnimation = &animation;
    EXPECT_EQ(bus->GetAllVehicleDrops(), (std::vector<game::VehicleDropComponent*>{pad}));

    MoveTo(p, {5, 0, 0});
    p.Stop();
    p.Tank(VT::Excavator).currentFuel = 5;  // below a tenth of 300
    MoveTo(p, {0, 0, 0});
    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_TRUE(station.activeSelf());
    EXPECT_EQ(animation.CurrentRoutine(), game::FuelStationAnimation::Routine::Idle);

    bus->OnRefuelVehicleFuel(p.fuel, &p.Tank(VT::Excavator));
    Seconds(6.0f);
    EXPECT_EQ(animation.CurrentRoutine(), game::FuelStationAnimation::Routine::None);
    EXPECT_FALSE(station.activeSelf()) << "the station shrank away at the check";
}

}  // namespace
}  // namespace vehicletest
