#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/rx/Disposable.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameTime.h"
#include "game/host/TimeKeeperSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveClock.h"
#include "game/save/SaveData.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;
using Raw = game::SaveData::DateTimeRaw;
using Grant = game::SaveData::IAPGrantID;

class GameTimeTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        game::GameTime::Reset();
        Boot([](engine::Scene&) {});
    }
};

TEST_F(GameTimeTest, OneValuePerFrame) {
    SetClock(DateTime(2025, 6, 1, 12, 0, 0));
    const DateTime first = game::GameTime::Now();
    SetClock(DateTime(2025, 6, 1, 12, 5, 0));
    EXPECT_EQ(game::GameTime::Now(), first);
    EXPECT_EQ(game::SaveClock::Now(), first);  // the save tree reads the same clock

    Step();
    EXPECT_EQ(game::GameTime::Now(), DateTime(2025, 6, 1, 12, 5, 0).AddSeconds(1.0 / 60.0));

    SetClock(DateTime(2025, 6, 2, 0, 0, 0));
    game::GameTime::Reset();  // same frame number, but the marker forces a fresh read
    EXPECT_EQ(game::GameTime::Now(), DateTime(2025, 6, 2, 0, 0, 0));
}

// The timekeeper alone in a master system over a tree, as the host drives it.
class TimeKeeperTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        game::GameTime::Reset();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
    }
    void TearDown() override {
        subscriptions.Clear();
        if (master) master->Destructor();
        master.reset();
        zx::test::EngineFixture::TearDown();
    }

    // Construction runs SetupEvents; the subscriptions made here are those of systems that
    // attach in their own SetupEvents.
    void Create() {
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::TimeKeeperSystem>());
        master = std::make_unique<game::MasterSystem>(std::move(systems));
        bus().IAPAbilityCloseNotify().Subscribe([this](const Grant& g) { closed.push_back(g); }).AddTo(subscriptions);
        bus().IAPAbilityCloseUpdatedNotify()
            .Subscribe([this](const game::SaveEvents::GrantEnd& e) { updated.push_back(e); })
            .AddTo(subscriptions);
    }
    void Load() { master->Load(save); }
    game::GameEvent& bus() { return *master->gameEvent; }
    std::vector<Raw> DayValues() {
        std::vector<Raw> values;
        bus().DayPassNotify().Subscribe([&](const Raw& r) { values.push_back(r); }).Dispose();
        return values;
    }
    void Set(const DateTime& local) {
        SetClock(local);
        game::GameTime::Reset();
    }

    game::SaveData save;
    std::unique_ptr<game::MasterSystem> master;
    engine::CompositeDisposable subscriptions;
    std::vector<Grant> closed;
    std::vector<game::SaveEvents::GrantEnd> updated;
};

struct DayCase {
    const char* name;
    Raw lastLogout;
    DateTime start;
    bool emitsAtLoad;
};

class DayPassAtLoadTest : public TimeKeeperTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayPassAtLoadTest, EmitsWhenTheCalendarDateDiffers) {
    const DayCase& c = GetParam();
    Set(c.start);
    save.Player().set_LastLogoutDate(c.lastLogout);
    Create();
    Load();
    // A subscriber that comes after the load still gets the value the load emitted.
    const auto values = DayValues();
    if (c.emitsAtLoad) {
        EXPECT_EQ(values, (std::vector<Raw>{Raw(c.start)}));
    } else {
        EXPECT_TRUE(values.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayPassAtLoadTest,
    ::testing::Values(DayCase{"FirstStart", Raw::Inactive, DateTime(2025, 3, 14, 9, 0, 0), false},
                      DayCase{"SameDay", Raw(2025, 3, 14, 0, 0, 5), DateTime(2025, 3, 14, 23, 59, 0), false},
                      DayCase{"AcrossMidnight", Raw(2025, 3, 13, 23, 59, 0), DateTime(2025, 3, 14, 0, 1, 0), true},
                      DayCase{"ClockSetBack", Raw(2025, 3, 20, 8, 0, 0), DateTime(2025, 3, 14, 9, 0, 0), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeKeeperTest, TicksAtEachLocalMidnightAndReplaysTheLatest) {
    Set(DateTime(2025, 3, 14, 0, 1, 0));
    save.Player().set_LastLogoutDate(Raw(2025, 3, 13, 23, 59, 0));
    std::vector<Raw> heard;
    Create();
    bus().DayPassNotify().Subscribe([&](const Raw& r) { heard.push_back(r); }).AddTo(subscriptions);
    Load();
    ASSERT_EQ(heard.size(), 1u);

    Set(DateTime(2025, 3, 14, 23, 59, 59));
    Step(30);
    EXPECT_EQ(heard.size(), 1u);
    Step(60);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].day, 15);
    EXPECT_EQ(heard[1].hour, 0);
    EXPECT_EQ(DayValues(), (std::vector<Raw>{heard[1]}));

    Set(DateTime(2025, 3, 15, 23, 59, 59));
    Step(90);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].day, 16);
}

// A zone change between two midnights: one tick per calendar day, and from the next day on at
// local midnight again (a fixed 24-hour period would keep the hour's offset).
TEST_F(TimeKeeperTest, DayTickFollowsLocalMidnightAcrossZoneChanges) {
    for (int shiftMinutes : {60, -60}) {
        SCOPED_TRACE(shiftMinutes);
        TearDown();
        SetUp();
        Set(DateTime(2025, 10, 25, 12, 0, 0));
        std::vector<Raw> heard;
        Create();
        Load();
        bus().DayPassNotify().Subscribe([&](const Raw& r) { heard.push_back(r); }).AddTo(subscriptions);

        // Same instant, local time moved by the shift, as at a daylight-saving change.
        const DateTime local = engine::DeviceClock::Now();
        engine::DeviceClock::SetUtcOffsetMinutes(engine::DeviceClock::utcOffsetMinutes() + shiftMinutes);
        engine::DeviceClock::SetLocal(local.AddSeconds(shiftMinutes * 60.0));
        game::GameTime::Reset();

        // Walk the device clock forward through two days in 10-minute frames.
        for (int i = 0; i < 2 * 24 * 6; ++i) {
            engine::DeviceClock::Advance(600.0 - 1.0 / 60.0);
            Step();
        }
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].day, 26);
        EXPECT_EQ(heard[1].day, 27);
        EXPECT_EQ(heard[1].hour, 0);
    }
}

TEST_F(TimeKeeperTest, GrantsEndedAtLoadCloseAndRunningOnesArm) {
    Set(DateTime(2025, 3, 14, 12, 0, 0));
    save.IAP().SetGrants({game::SaveData::IAPGrantData(Grant::NoAds, Raw(2025, 3, 1, 0, 0, 0), Raw(2025, 3, 1, 0, 0, 0),
                                                       Raw(2025, 3, 14, 12, 0, 0)),
                          game::SaveData::IAPGrantData(Grant::SpeedDrink, Raw(2025, 3, 14, 11, 0, 0),
                                                       Raw(2025, 3, 14, 11, 0, 0), Raw(2025, 3, 14, 12, 0, 2))});
    Create();
    Load();
    EXPECT_EQ(closed, (std::vector<Grant>{Grant::NoAds}));
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0], game::SaveEvents::GrantEnd(Grant::SpeedDrink, Raw(2025, 3, 14, 12, 0, 2)));

    // A late subscriber misses what the load emitted.
    std::vector<Grant> late;
    bus().IAPAbilityCloseNotify().Subscribe([&](const Grant& g) { late.push_back(g); }).AddTo(subscriptions);
    Step(60);
    EXPECT_EQ(closed.size(), 1u);
    Step(70);
    EXPECT_EQ(closed, (std::vector<Grant>{Grant::NoAds, Grant::SpeedDrink}));
    EXPECT_EQ(late, (std::vector<Grant>{Grant::SpeedDrink}));
}

TEST_F(TimeKeeperTest, ReArmingKeepsOnlyTheNewestDueTime) {
    Set(DateTime(2025, 3, 14, 12, 0, 0));
    Create();
    Load();
    bus().OnUpdateIAPAbilityCloseTime(Grant::InfiniteFuel, Raw(2025, 3, 14, 12, 0, 1));
    // The grant still runs, so the 3 s are added to its end: it now ends at 12:00:04.
    bus().OnUpdateIAPAbilityCloseTime(Grant::InfiniteFuel, Raw(2025, 3, 14, 12, 0, 3));
    ASSERT_EQ(save.IAP().Grants().size(), 1u);
    EXPECT_EQ(save.IAP().Grants()[0].EndDate(), Raw(2025, 3, 14, 12, 0, 4));
    EXPECT_EQ(updated, (std::vector<game::SaveEvents::GrantEnd>{{Grant::InfiniteFuel, Raw(2025, 3, 14, 12, 0, 1)},
                                                                {Grant::InfiniteFuel, Raw(2025, 3, 14, 12, 0, 4)}}));

    Step(150);  // 2.5 s: the first, sooner due time has been replaced
    EXPECT_TRUE(closed.empty());
    Step(60);  // 3.5 s: the end passed in is not the end the grant has
    EXPECT_TRUE(closed.empty());
    Step(60);
    EXPECT_EQ(closed, (std::vector<Grant>{Grant::InfiniteFuel}));
    Step(240);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(TimeKeeperTest, TimersEndWithTheSystem) {
    Set(DateTime(2025, 3, 14, 23, 59, 58));
    save.Player().set_LastLogoutDate(Raw(2025, 3, 14, 1, 0, 0));
    Create();
    Load();
    bus().OnUpdateIAPAbilityCloseTime(Grant::NoAds, Raw(2025, 3, 14, 23, 59, 59));
    std::vector<Raw> heard;
    bus().DayPassNotify().Subscribe([&](const Raw& r) { heard.push_back(r); }).AddTo(subscriptions);
    master->Destructor();
    master.reset();
    Step(300);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
