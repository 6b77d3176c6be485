// Running buffs of the player: application, lengthening, end and the saved end dates.
#include "BuffFixture.h"

namespace {

using game::BuffContainer;
using zx::test::BuffTest;

// A second application under the same key adds its duration to the running timer and leaves the
// speed increment alone. The increment stays at 1500 and does not become 3000.
TEST_F(BuffTest, ApplyingTheSpeedDrinkTwiceLengthensItInsteadOfStacking) {
    StartGame();
    Apply(speedDrink);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 59.0, 1.0);
    Run(10);
    Apply(speedDrink);

    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    // After 10 of the 59 seconds 49 remain, and the second drink adds another 59, giving 108. The
    // saved end date has to move by the same amount, or a reload would cut the buff short.
    EXPECT_NEAR(TimeLeft(), 49.0f + 59.0f, 1e-3f);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 108.0, 1.0);
    EXPECT_EQ(SavedEntries(), 1u);
    EXPECT_EQ(listener->getSounds, 2);
    // Lengthening still counts as an application for quests and for the sound, although no second
    // runtime is made.
    EXPECT_EQ(listener->questApplied, (std::vector<BuffContainer*>{speedDrink, speedDrink}));
}

TEST_F(BuffTest, AtTheEndTheKeyedSpeedIsRemovedTheSavedEndBecomesNowAndTheSaleStarts) {
    StartGame();
    Apply(speedDrink);
    // One second of the 59 is left here, so the effect must still be whole and no sale may have
    // started.
    Run(58);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    EXPECT_TRUE(listener->sales.empty());
    // The frame that runs the timer out runs the end action; the runtime goes in the same frame.
    Run(1);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_TRUE(applier->buffRuntimes.empty());
    // The saved entry stays with its end set to the present. A missing entry would read as -1e9
    // and not as about 0.
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 0.0, 1.0);
    EXPECT_EQ(listener->loseSounds, 1);
    EXPECT_EQ(listener->sales,
              (std::vector<game::SaleTriggerConditions::SaleTriggerID>{
                  game::SaleTriggerConditions::SaleTriggerID::SpeedDrinkOneHour}));
    // Running on after the end must not replay the end action, so the sound count stays at one.
    Run(5);
    EXPECT_EQ(listener->loseSounds, 1);

    // Other categories start no sale.
    speedDrink->categoryID = "Other";
    // The 60 seconds that follow outlast the 59 of the buff, so this run ends too. The sale count
    // staying at one shows that the sale depends on the category.
    Apply(speedDrink);
    Run(60);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_EQ(listener->sales.size(), 1u);
}

TEST_F(BuffTest, TheEndDateSurvivesAReloadAlsoWhenLengthened) {
    StartGame();
    Apply(speedDrink);
    Run(20);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    // The time left is worked out again from the saved end date: 59 less the 20 seconds already
    // run.
    EXPECT_NEAR(TimeLeft(), 39.0f, 1.0f);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);

    Apply(speedDrink);
    Run(10);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    // 39 left plus 59 added less 10 run gives 88, which the last run then uses up to show that the
    // restored timer also ends properly.
    EXPECT_NEAR(TimeLeft(), 39.0f + 59.0f - 10.0f, 1.0f);
    Run(88);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_TRUE(applier->buffRuntimes.empty());
}

TEST_F(BuffTest, AContainerThatLengthensAnothersBuffSavesTheLengthenedEndUnderTheRunningCategory) {
    // A shop reward sharing the drink's key: it has its own category but never its own runtime.
    BuffContainer* reward = MakeSpeedContainer("reward", "SpeedReward", 300.0f, 900);
    // The reward is loadable as well, so a reload that picked the wrong container for the saved
    // entry would show in the last check.
    loadable->buffContainers.push_back(reward);
    StartGame();
    Apply(speedDrink);
    Apply(reward);
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    // The reward adds its 300 seconds to the 59 running, but not its speed of 900. The entry is
    // kept under the drink's category, and the reward's own category reads -1e9, meaning no entry.
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 359.0, 1.0);
    EXPECT_EQ(SavedSecondsLeft("SpeedReward"), -1e9);

    Run(100);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_NEAR(TimeLeft(), 259.0f, 1.0f);
    EXPECT_EQ(applier->buffRuntimes[0].GetBuffContainer(), speedDrink);
}

TEST_F(BuffTest, TheLoadDropsEndedAndUnknownEntriesAndRunsANonSaveableApplierOnlyUntilTheReload) {
    save->BuffAppliers().emplace_back("Player");
    auto& saved = save->BuffAppliers().back().BuffRuntimes();
    // This end lies well ahead of the test's clock, so the entry can be dropped just for having no
    // container. The next one has a known container but ended a minute before the start.
    saved.emplace_back("Gone", game::SaveData::DateTimeRaw(engine::DateTime(2025, 3, 14, 12, 0, 0)));
    saved.emplace_back("SpeedDrink", game::SaveData::DateTimeRaw(engine::DateTime(2025, 3, 14, 9, 29, 0)));
    StartGame();
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_EQ(SavedEntries(), 0u);
    // Dropped entries must not act like a fresh application, so no sound is heard at load.
    EXPECT_EQ(listener->getSounds, 0);

    // The reload makes the new setting take effect. The drink then runs without being written,
    // which leaves the next reload nothing to restore.
    saveable = false;
    Reload();
    Apply(speedDrink);
    EXPECT_EQ(SavedEntries(), 0u);
    Reload();
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
}

// The grant ends an hour after the start while the container alone would run 59 seconds. The later
// end wins, both in the timer and in the saved date.
TEST_F(BuffTest, ASyncedContainerRunsToThePurchaseGrantsLaterEnd) {
    speedDrink->isSyncIAPGrant = true;
    speedDrink->syncIAPGrantID = game::IAPGrantID::SpeedDrink;
    save->IAP().AddGrantData(game::IAPGrantID::SpeedDrink,
                             game::SaveData::DateTimeRaw(engine::DateTime(2025, 3, 14, 10, 30, 0)));
    StartGame();
    Apply(speedDrink);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_NEAR(TimeLeft(), 3600.0f, 1.0f);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 3600.0, 1.0);
}

TEST_F(BuffTest, EndingEveryBuffRunsEachEndActionOnceInTheNextFrame) {
    auto* sprint = Asset<BuffContainer>("sprint");
    sprint->categoryID = "Sprint";
    auto kind = std::make_unique<game::Buff_IncreaseMoveSpeed>();
    // A key other than the drink's gives the sprint a runtime of its own, so the two increments
    // add up: 1500 + 200 = 1700.
    kind->incrementKey = capacityKey;
    kind->duration = 31.0f;
    kind->moveSpeedIncrement = 200;
    sprint->buffs.emplace_back(std::move(kind));
    StartGame();
    Apply(speedDrink);
    Apply(sprint);
    ASSERT_EQ(applier->buffRuntimes.size(), 2u);
    // The container applied last comes first in the list.
    EXPECT_EQ(applier->buffRuntimes[0].GetBuffContainer(), sprint);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1700.0f);

    // The request just marks the buffs as ended. The next frame's update runs the end actions and
    // drops the runtimes, hence the single step before the checks.
    bus->OnRemoveCurrentBuffUpdates(applier);
    Step(1, 1.0f / 60.0f);
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_EQ(listener->loseSounds, 2);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 0.0, 1.0);
}

// A container without kinds is still reported to quests but plays no sound, and a kind that cannot
// find its target leaves no runtime behind.
TEST_F(BuffTest, KindsWithoutTheirTargetAddNoTimerAndAnEmptyContainerStillCountsForQuests) {
    StartGame();
    auto* empty = Asset<BuffContainer>("empty");
    Apply(empty);
    EXPECT_EQ(listener->questApplied, (std::vector<BuffContainer*>{empty}));
    EXPECT_EQ(listener->getSounds, 0);

    auto* capacity = Asset<BuffContainer>("capacityBoost");
    auto kind = std::make_unique<game::Buff_IncreaseMaxCapacity>();
    kind->incrementKey = capacityKey;
    capacity->buffs.emplace_back(std::move(kind));
    Apply(capacity);  // The player here carries no collector.
    EXPECT_TRUE(applier->buffRuntimes.empty());
}

TEST(BuffTimer, RunsItsEndActionOnceAndEndsOnTheUpdateAfterEnd) {
    int ends = 0;
    game::BuffUpdate_Timer timer(-1, 2.0f, [&ends] { ++ends; });
    EXPECT_TRUE(timer.Update(nullptr, nullptr, 1.5f));
    timer.AddTime(1.0f);
    EXPECT_TRUE(timer.Update(nullptr, nullptr, 1.0f));
    // 2.0 - 1.5 + 1.0 - 1.0 leaves 0.5, so added time extends the running timer and does not
    // restart it.
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.5f);
    timer.End(nullptr, nullptr);
    // End cuts the remaining 0.5 seconds, and this update reports the timer as finished. The
    // repeated call must report the same without running the end action again.
    EXPECT_FALSE(timer.Update(nullptr, nullptr, 0.01f));
    EXPECT_FALSE(timer.Update(nullptr, nullptr, 0.01f));
    EXPECT_EQ(ends, 1);
}

}  // namespace
