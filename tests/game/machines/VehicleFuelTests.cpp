// The tanks: burning while driven, locking below a tenth, regenerating also while the game is
// closed, the fuel record across reloads, the refuel prompt's refill and infinite fuel.
#include <gtest/gtest.h>

#include "VehicleFixture.h"

namespace vehicletest {
namespace {

using Sale = game::SaleTriggerConditions::SaleTriggerID;

// Each test begins with a running game, a player on foot at the origin and an excavator pad at x =
// 5, out of his reach. Restart replaces p and pad, so a tank reference taken before it must not be
// used afterwards.
class VehicleFuelTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        StartGame();
        p = MakePlayer();
        pad = MakePad(VT::Excavator, {5, 0, 0});
    }
    void Restart(double seconds) {
        Reload(seconds);
        // Reload starts the systems but makes no entities, so the player and the pad are built
        // again before a test looks at loaded fuel.
        p = MakePlayer();
        pad = MakePad(VT::Excavator, {5, 0, 0});
    }
    // Moves onto the pad first and then releases the joystick, so that the stop finds the player
    // there. It asserts nothing: a low or regenerating tank leaves him on foot.
    void Board() {
        MoveTo(p, {5, 0, 0});
        p.Stop();
    }
    // Only moves the player; if he is driving, he stays in the vehicle. To leave it, the tests
    // return to the pad and stop again.
    void StepOff() { MoveTo(p, {0, 0, 0}); }
    game::VehicleFuelComponent::FuelRuntime& Tank() { return p.Tank(VT::Excavator); }
    // Gives null when the save has no record for the type, so callers check the result before
    // reading it.
    const game::SaveData::VehicleFuelRuntimeData* Saved(VT type) const {
        for (const auto& d : save->VehicleFuel().FuelRuntimes())
            if (d.VehicleType() == type) return &d;
        return nullptr;
    }

    Player p;
    game::VehicleDropComponent* pad = nullptr;
};

TEST_F(VehicleFuelTest, DrivingBurnsAUnitPerIntervalAndAnEmptyTankLeavesTheVehicleAndRegenerates) {
    Board();
    ASSERT_EQ(p.slot->currentVehicleType, VT::Excavator);
    Tank().currentFuel = 3;
    // A unit goes when the countdown falls below zero: one frame past each second.
    Step(64, 1.0f / 64.0f);
    // The 64 frames add up to exactly 1 s, which brings the countdown to zero but not below it;
    // the 65th frame takes the unit.
    EXPECT_EQ(Tank().currentFuel, 3);
    Step(1, 1.0f / 64.0f);
    EXPECT_EQ(Tank().currentFuel, 2);
    // Each unit needs 65 frames, so 130 frames burn the last two.
    Step(2 * 65, 1.0f / 64.0f);
    EXPECT_EQ(Tank().currentFuel, 0);
    EXPECT_EQ(p.slot->currentVehicleType, VT::None) << "the empty tank put the hero on foot";
    EXPECT_TRUE(p.look->enabled);
    EXPECT_TRUE(pad->isShowing);
    EXPECT_EQ(Tank().fuelMode, Mode::Increasing);
    EXPECT_EQ(Tank().currentMaxFuel, 180) << "the first depletion ends the tutorial tank";
    EXPECT_EQ(p.Tank(VT::Bulldozer).currentMaxFuel, 300) << "the other tanks change at the next load";
    EXPECT_TRUE(save->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasDepletedVehicleFuelOnce));
    // Leaving entered regeneration, and the empty tank once more.
    EXPECT_EQ(probe->sales, (std::vector<Sale>{Sale::NoAdsInfiniteFuel, Sale::InfiniteFuelOneHour,
                                               Sale::NoAdsInfiniteFuel, Sale::InfiniteFuelOneHour}));

    // Regeneration keeps the same rhythm as burning: 650 frames give ten units.
    Step(65 * 10, 1.0f / 64.0f);
    EXPECT_EQ(Tank().currentFuel, 10) << "a unit back per interval";
    // He was put on foot while standing at the pad, so he steps off and on again to meet its
    // trigger anew.
    MoveTo(p, {0, 0, 0});
    MoveTo(p, {5, 0, 0});
    p.Stop();
    EXPECT_EQ(p.slot->currentVehicleType, VT::None) << "a regenerating tank stays locked";
    // One unit short of the maximum, so the next one fills the tank and ends regeneration. The 66
    // frames cover a full interval of 65 wherever the countdown stands.
    Tank().currentFuel = 179;
    Step(66, 1.0f / 64.0f);
    EXPECT_EQ(Tank().currentFuel, 180);
    EXPECT_EQ(Tank().fuelMode, Mode::None);
}

TEST_F(VehicleFuelTest, ATankAtATenthMayBeBoardedAndOneUnitLessOpensTheRefuelPrompt) {
    struct Case {
        int max;
        int fuel;
        bool boards;
    };
    // The tenth is taken from the tank's current maximum: 18 for 180 and 30 for 300. Each pair
    // tries the limit itself and one unit below it.
    for (const Case& c : {Case{180, 18, true}, Case{180, 17, false}, Case{300, 30, true}, Case{300, 29, false}}) {
        SCOPED_TRACE(std::to_string(c.fuel) + "/" + std::to_string(c.max));
        // All cases share one game, so the prompts, level and mode left by the case before are
        // overwritten first.
        probe->prompts.clear();
        Tank().currentMaxFuel = c.max;
        Tank().currentFuel = c.fuel;
        Tank().fuelMode = Mode::None;
        Board();
        EXPECT_EQ(p.slot->currentVehicleType == VT::Excavator, c.boards);
        if (c.boards) {
            EXPECT_TRUE(probe->prompts.empty());
            // Left at once: the tank keeps its level and is not regenerating.
            StepOff();
            // Driving back onto the pad and stopping leaves the vehicle. The way out and back
            // takes two steps of 0.02 s, far less than an interval, so no unit is burnt.
            MoveTo(p, {5, 0, 0});
            p.Stop();
            EXPECT_EQ(Tank().fuelMode, Mode::None);
            EXPECT_EQ(Tank().currentFuel, c.fuel);
        } else {
            ASSERT_EQ(probe->prompts.size(), 1u);
            EXPECT_EQ(probe->prompts[0].VehicleType(), VT::Excavator);
            EXPECT_EQ(probe->prompts[0].MaxCountdown(), c.max);
            // The countdown is the number of missing units at one per second: 17 of 180 leaves
            // 163, and 29 of 300 leaves 271.
            EXPECT_EQ(probe->prompts[0].CurrentCountdown(), c.max - c.fuel);
            EXPECT_TRUE(pad->isShowing);
        }
        // Ending off the pad gives the next case a fresh contact with it.
        StepOff();
    }
}

TEST_F(VehicleFuelTest, ARefillFromThePromptFillsTheTankAndBoardsThePadThePlayerStandsOn) {
    Tank().currentFuel = 4;
    Tank().fuelMode = Mode::Increasing;
    Board();
    ASSERT_EQ(probe->prompts.size(), 1u);
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
    // The player is still on the pad, so the refill leads straight to boarding and the mode goes
    // from Increasing to Decreasing.
    probe->prompts[0].OnRefuel();
    EXPECT_EQ(Tank().currentFuel, Tank().currentMaxFuel);
    EXPECT_EQ(p.slot->currentVehicleType, VT::Excavator);
    EXPECT_EQ(Tank().fuelMode, Mode::Decreasing);

    // Away from the pad, a refill only fills.
    StepOff();
    MoveTo(p, {5, 0, 0});
    p.Stop();
    ASSERT_EQ(p.slot->currentVehicleType, VT::None);
    Tank().currentFuel = 4;
    Tank().fuelMode = Mode::Increasing;
    // Going off and on again opens a second prompt, and he walks away before its refill is called.
    StepOff();
    Board();
    StepOff();
    ASSERT_EQ(probe->prompts.size(), 2u);
    probe->prompts[1].OnRefuel();
    EXPECT_EQ(Tank().currentFuel, Tank().currentMaxFuel);
    // The tank is full and nobody drives it, so it neither regenerates nor burns.
    EXPECT_EQ(Tank().fuelMode, Mode::None);
    EXPECT_EQ(p.slot->currentVehicleType, VT::None);
}

TEST_F(VehicleFuelTest, AReloadAddsTheOfflineUnitsToARegeneratingTankAndAClockMovedBackTakesNone) {
    struct Case {
        int saved;
        double offlineSeconds;
        int loaded;
        Mode mode;
    };
    // The maximum is 180 after the first depletion; above 171 (0.95 of it) the tank loads as full.
    for (const Case& c : {Case{50, 100.0, 150, Mode::Increasing}, Case{100, 100.0, 180, Mode::None},
                          Case{100, 60.0, 160, Mode::Increasing}, Case{100, 80.0, 180, Mode::None},
                          Case{50, -100.0, 50, Mode::Increasing}, Case{0, 3.0e9, 180, Mode::None}}) {
        SCOPED_TRACE(std::to_string(c.saved) + " +" + std::to_string(c.offlineSeconds));
        // The flag has to be in the save before the restart; without it the tank would load with
        // the tutorial maximum of 300.
        save->Tutorial().AddTutorial(game::SaveData::OneTimeTutorialFixedID::HasDepletedVehicleFuelOnce);
        Tank().currentMaxFuel = 180;
        Tank().currentFuel = c.saved;
        Tank().fuelMode = Mode::Increasing;
        Restart(c.offlineSeconds);
        // One unit is added per offline second: 50 + 100 gives 150, and 100 + 60 gives 160, both
        // still regenerating. 100 + 100 stops at 180. The span of 3.0e9 s is larger than a 32-bit
        // int can hold and still has to end at 180.
        EXPECT_EQ(Tank().currentFuel, c.loaded);
        EXPECT_EQ(Tank().fuelMode, c.mode);
    }
}

TEST_F(VehicleFuelTest, TheRecordHoldsEveryTankAndADrivenTankLoadsAsNotRegenerating) {
    Board();
    Tank().currentFuel = 120;
    // Written into a tank that is not being driven, to show that each tank keeps a level of its
    // own through the file.
    p.Tank(VT::Bulldozer).currentFuel = 250;
    Restart(500.0);
    const auto* excavator = Saved(VT::Excavator);
    ASSERT_NE(excavator, nullptr);
    EXPECT_EQ(excavator->CurrentFuel(), 120);
    EXPECT_FALSE(excavator->IsIncreasing());
    ASSERT_NE(Saved(VT::Bulldozer), nullptr);
    ASSERT_NE(Saved(VT::WreckingBall), nullptr);
    EXPECT_EQ(Tank().currentFuel, 120) << "no offline units for a tank that was being burnt";
    EXPECT_EQ(Tank().fuelMode, Mode::None);
    EXPECT_EQ(p.Tank(VT::Bulldozer).currentFuel, 250);
    EXPECT_EQ(Tank().currentMaxFuel, 300) << "no tank has run low yet";
    EXPECT_EQ(p.slot->currentVehicleType, VT::None) << "a restart puts the hero on foot";

    // Driven below a tenth when saved: loads locked.
    Board();
    // 20 of 300 is below the tenth, 30, so the tank comes back locked. The 5 s offline add
    // nothing, because it was saved while driven and not while regenerating.
    Tank().currentFuel = 20;
    Restart(5.0);
    EXPECT_EQ(Tank().fuelMode, Mode::Increasing);
    EXPECT_EQ(Tank().currentFuel, 20);
}

TEST_F(VehicleFuelTest, InfiniteFuelBurnsNothingFillsLockedTanksAndATemporaryPeriodExtendsFromItsSavedEnd) {
    Tank().currentFuel = 2;
    Tank().fuelMode = Mode::Increasing;
    bus->OnEnableInfiniteVehicleFuelTemporarily(p.fuel, game::TimeSpan::FromSeconds(60));
    EXPECT_EQ(Tank().currentFuel, 300);
    EXPECT_EQ(Tank().fuelMode, Mode::None) << "unlocked at once";
    EXPECT_EQ(p.fuel->infiniteFuelMode, game::VehicleFuelComponent::InfiniteFuelMode::Temporary);
    Board();
    // These 640 frames hold nine full intervals of 65, so a normal tank would have lost nine
    // units.
    Seconds(10.0f);
    EXPECT_EQ(Tank().currentFuel, 300);

    // A second purchase runs from the saved end, not from now.
    const engine::DateTime firstEnd = save->VehicleFuel().InfiniteFuelUntil().ToDateTime();
    bus->OnEnableInfiniteVehicleFuelTemporarily(p.fuel, game::TimeSpan::FromSeconds(60));
    EXPECT_EQ(save->VehicleFuel().InfiniteFuelUntil().ToDateTime(), firstEnd.AddSeconds(60));
    // 60 s bought, about 10 s driven and 60 s more leave about 110 s; the tolerance covers the
    // short step taken by boarding.
    EXPECT_NEAR(p.fuel->infiniteFuelDurationLeft, 110.0f, 0.5f);

    // The period survives a restart; once it runs out a driven vehicle burns again at once.
    Restart(20.0);
    EXPECT_EQ(p.fuel->infiniteFuelMode, game::VehicleFuelComponent::InfiniteFuelMode::Temporary);
    // Time offline counts against the period: 110 s less 20 s leaves 90 s.
    EXPECT_NEAR(p.fuel->infiniteFuelDurationLeft, 90.0f, 0.5f);
    Board();
    // One second more than what is left, so the period ends while the excavator is being driven.
    Seconds(91.0f);
    EXPECT_EQ(p.fuel->infiniteFuelMode, game::VehicleFuelComponent::InfiniteFuelMode::None);
    EXPECT_EQ(save->VehicleFuel().InfiniteFuelUntil(), game::DateTimeRaw::Inactive);
    EXPECT_EQ(probe->sales.back(), Sale::VIPPack);
    // Read only after the period has ended. The 192 frames that follow hold two full intervals,
    // enough for the level to fall.
    const int before = Tank().currentFuel;
    Seconds(3.0f);
    EXPECT_LT(Tank().currentFuel, before);

    bus->OnEnableInfiniteVehicleFuelForever(p.fuel);
    // A million seconds is more than eleven days, and this mode, unlike the temporary one, does
    // not run out.
    Restart(1.0e6);
    EXPECT_EQ(p.fuel->infiniteFuelMode, game::VehicleFuelComponent::InfiniteFuelMode::Forever);
    Board();
    const int kept = Tank().currentFuel;
    Seconds(5.0f);
    EXPECT_EQ(Tank().currentFuel, kept);
}

TEST_F(VehicleFuelTest, ClearingAMapGroupResetsEveryTankToTheTutorialMaximum) {
    Tank().currentMaxFuel = 180;
    Tank().currentFuel = 7;
    Tank().fuelMode = Mode::Increasing;
    // Level, maximum and mode are restored together: 7 of 180 and regenerating becomes 300 of 300
    // and idle.
    bus->OnResetVehicleFuelRuntime(p.fuel);
    EXPECT_EQ(Tank().currentFuel, 300);
    EXPECT_EQ(Tank().currentMaxFuel, 300);
    EXPECT_EQ(Tank().fuelMode, Mode::None);
}

}  // namespace
}  // namespace vehicletest
