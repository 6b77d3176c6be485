/*
 * Plays run after run of the game on one save to check the daily diamond offer, the purchase grant
 * queries and the shop's watch counters. A test writes a grant or counter into the save, and Run
 * rebuilds the systems with a chosen logout date and clock, whose difference decides whether a day
 * has changed; stepping over midnight covers a change during play. Offers appear as dialogs on the
 * probe, and calling a dialog's callback credits the diamonds and stores the day as paid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "engine/runtime/DateTime.h"
#include "game/host/GameTime.h"
#include "game/host/TimeKeeperSystem.h"
#include "game/shop/DailyRewardSystem.h"
#include "game/shop/ShopUISystem.h"
#include "game/world/maps/Map.h"

namespace shoptest {
namespace {

using engine::DateTime;
using game::DateTimeRaw;

// Answers the query for the first map, through which the diamond item can be found. The lambda
// reads the member when called, so map may be set before or after SetupEvents.
class MapProbe : public game::AGameSystem {
public:
    game::Map* map = nullptr;
    void SetupEvents() override {
        gameEvent->GetFirstMapWhenLoaded = [this] { return map; };
    }
};

// One run of the game after another on the same save, with the device clock set by the test.
class DailyRewardTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        diamond = Item("diamond");
        items->resItems.push_back(diamond);
        map = Asset<game::Map>("map");
        map->resItemDiamond = diamond;
    }

    // Quits at `logout` (the last run's end) and starts at `now`.
    void Run(const DateTime& logout, const DateTime& now) {
        // The first run has nothing to tear down. Later runs destroy the systems before booting
        // again, and grants and counters in the save carry over.
        if (master) {
            master.reset();
            BootOrReload(true);
        }
        // Set after the reload and before Start, so the chosen date replaces whatever the previous
        // run left and is in place when the systems load.
        save.Player().set_LastLogoutDate(DateTimeRaw(logout));
        SetClock(now);
        std::vector<std::unique_ptr<game::AGameSystem>> extra;
        extra.push_back(std::make_unique<game::TimeKeeperSystem>());
        auto maps = std::make_unique<MapProbe>();
        maps->map = map;
        extra.push_back(std::move(maps));
        extra.push_back(std::make_unique<game::ShopUISystem>());
        extra.push_back(std::make_unique<game::DailyRewardSystem>());
        // The previous run's pointer is dropped before Start supplies a new probe. Dialog counts
        // therefore belong to the current run alone.
        probe = nullptr;
        Start(std::move(extra));
        MakePlayer();
        master->StartGame();
        Step(1);
    }
    void SetClock(const DateTime& now) {
        engine::DeviceClock::SetLocal(now);
        game::GameTime::Reset();
    }
    // Replaces the whole grant list with one entry, whose first two dates are both lastGranted.
    // LastGranted reads the front of that list, so a test calls this first.
    void Grant(const DateTime& lastGranted, const DateTime& end) {
        save.IAP().SetGrants({{game::IAPGrantID::DiamondDaily, DateTimeRaw(lastGranted), DateTimeRaw(lastGranted),
                               DateTimeRaw(end)}});
    }
    const DateTimeRaw& LastGranted() const { return save.IAP().Grants().front().LastGrantedDate(); }
    void TakeLast() {
        // A fatal assertion in a helper leaves the helper, not the test; here it keeps back() from
        // being called on an empty list.
        ASSERT_FALSE(probe->dialogs.empty());
        probe->dialogs.back().OnApplyRewards();
    }

    game::ResItem* diamond = nullptr;
    game::Map* map = nullptr;
};

// The two times are 13 hours apart but on different dates, so the tests see a change of calendar
// day and not the passing of 24 hours.
const DateTime kToday(2031, 5, 10, 9, 0, 0);
const DateTime kYesterday(2031, 5, 9, 20, 0, 0);

TEST_F(DailyRewardTest, OneOfferPerDayChangeAndTheDayIsPaidOnlyWhenTaken) {
    Grant(kYesterday.AddDays(-1), kToday.AddDays(30));
    Run(kYesterday, kToday);
    ASSERT_EQ(probe->dialogs.size(), 1u) << "the start and the replayed day change make one offer";
    EXPECT_EQ(probe->dialogs[0].Title, "Daily Diamond Reward");
    EXPECT_EQ(probe->dialogs[0].Count, 60);
    EXPECT_EQ(Items(diamond), 0);
    EXPECT_NE(LastGranted().ToDateTime().date(), kToday.date());
    TakeLast();
    EXPECT_EQ(Items(diamond), 60);
    EXPECT_EQ(LastGranted().ToDateTime().date(), kToday.date());

    // Across midnight in play: one more offer at midnight.
    SetClock(DateTime(2031, 5, 10, 23, 59, 50));
    Step(30, 1.0f);
    ASSERT_EQ(probe->dialogs.size(), 2u);
    TakeLast();
    EXPECT_EQ(Items(diamond), 120);
}

TEST_F(DailyRewardTest, AnOfferNotTakenComesAgainAfterARestartTheSameDay) {
    Grant(kYesterday.AddDays(-1), kToday.AddDays(30));
    Run(kYesterday, kToday);
    ASSERT_EQ(probe->dialogs.size(), 1u);
    // Quit without pressing Get, start again an hour later.
    Run(kToday, kToday.AddHours(1));
    ASSERT_EQ(probe->dialogs.size(), 1u) << "offered again";
    TakeLast();
    EXPECT_EQ(Items(diamond), 60);
    Run(kToday.AddHours(1), kToday.AddHours(2));
    EXPECT_TRUE(probe->dialogs.empty()) << "paid today";
}

TEST_F(DailyRewardTest, AFiveDayAbsencePaysOnce) {
    Grant(kToday.AddDays(-5), kToday.AddDays(30));
    // Five day changes lie between logout and start. Paying for each of them would give 300
    // diamonds instead of 60.
    Run(kToday.AddDays(-5), kToday);
    ASSERT_EQ(probe->dialogs.size(), 1u);
    TakeLast();
    EXPECT_EQ(Items(diamond), 60);
}

TEST_F(DailyRewardTest, NothingOnTheDayOfPurchaseOrAfterTheGrantEnded) {
    struct Case {
        const char* name;
        DateTime lastGranted, end;
    };
    // The first grant was last paid at 08:00 today, which counts as today's payment. The second
    // was last paid three days ago but ended at 08:00, an hour before the start.
    for (const Case& c : {Case{"bought today", kToday.AddHours(-1), kToday.AddDays(30)},
                          Case{"ended", kToday.AddDays(-3), kToday.AddHours(-1)}}) {
        SCOPED_TRACE(c.name);
        Grant(c.lastGranted, c.end);
        Run(kYesterday, kToday);
        EXPECT_TRUE(probe->dialogs.empty());
    }
}

TEST_F(DailyRewardTest, GrantQueriesTellActiveEternalAndPresent) {
    struct Case {
        const char* name;
        DateTime end;
        bool active, eternal;
    };
    SetClock(kToday);
    // Eternal is a matter of length: an end 100 years ahead counts and one 49 years ahead does
    // not. An end equal to the start time is already over.
    for (const Case& c : {Case{"100 years", DateTime(2131, 5, 10, 9, 0, 0), true, true},
                          Case{"49 years", DateTime(2080, 5, 10, 9, 0, 0), true, false},
                          Case{"exactly now", kToday, false, false},
                          Case{"ended", kToday.AddDays(-1), false, false}}) {
        SCOPED_TRACE(c.name);
        save.IAP().SetGrants({{game::IAPGrantID::NoAds, DateTimeRaw(kYesterday), DateTimeRaw(kYesterday),
                               DateTimeRaw(c.end)}});
        Run(kToday, kToday);
        EXPECT_EQ(bus->GetIsIAPGrantActive(game::IAPGrantID::NoAds), c.active);
        EXPECT_EQ(bus->GetIsIAPGrantEternalActive(game::IAPGrantID::NoAds), c.eternal);
        // Presence does not depend on the end date: an expired grant still has its entry, while an
        // id that was not stored has none.
        EXPECT_TRUE(bus->GetHasIAPGrantData(game::IAPGrantID::NoAds));
        EXPECT_FALSE(bus->GetHasIAPGrantData(game::IAPGrantID::SpeedDrink));
    }
}

TEST_F(DailyRewardTest, WatchCountersClearOnEveryDayChangeOnly) {
    save.Shop().UpdateShopWatchedCount("entry");
    // The inactive date stands for no logout so far and must not be taken for a very old one,
    // which would look like a day change and clear the counter.
    Run(DateTimeRaw::Inactive.ToDateTime(), kToday);
    ASSERT_NE(bus->GetShopWatchedCountData("entry"), nullptr);
    EXPECT_EQ(bus->GetShopWatchedCountData("entry")->WatchedCount(), 1) << "never logged out: kept";
    bus->IncreaseADWatchCount("entry");
    Run(kToday, kToday.AddHours(1));
    EXPECT_EQ(bus->GetShopWatchedCountData("entry")->WatchedCount(), 2) << "same day: kept";
    Run(kYesterday, kToday);
    // Clearing sets the count to 0 and keeps the entry, so the query still returns data. The data
    // is asked for again after each run because the systems behind it are rebuilt.
    EXPECT_EQ(bus->GetShopWatchedCountData("entry")->WatchedCount(), 0) << "a new day: cleared";
    bus->IncreaseADWatchCount("entry");
    SetClock(DateTime(2031, 5, 10, 23, 59, 50));
    Step(30, 1.0f);
    EXPECT_EQ(bus->GetShopWatchedCountData("entry")->WatchedCount(), 0) << "cleared at midnight";
}

}  // namespace
}  // namespace shoptest
