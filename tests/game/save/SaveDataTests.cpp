/*
 * Checks the in-memory save tree on its own, with no file read or written. The tests build a tree,
 * change it through the references its accessors return, then look at values, list sizes and
 * addresses; addresses matter because callers keep such references while the tree changes. Results
 * that depend on the present time come from a clock whose source the fixture replaces with a fixed
 * moment, so they can be compared exactly.
 */
#include <gtest/gtest.h>

#include "game/save/SaveClock.h"
#include "game/save/SaveData.h"

namespace {

using game::SaveData;
using Raw = SaveData::DateTimeRaw;
using engine::DateTime;

// SetUp points the clock at the now member and TearDown detaches it, so expected dates can be
// computed from now by plain arithmetic.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this and reads now at each call, so it must not stay installed once
        // the fixture is gone.
        game::SaveClock::SetSource([this] { return now; });
    }
    // The source is held by SaveClock, not by the fixture; left in place it would read a destroyed
    // object the next time something asks for the time.
    void TearDown() override { game::SaveClock::SetSource({}); }
    DateTime now{2024, 3, 10, 12, 0, 0};
};

TEST_F(SaveDataTest, FreshTreeHoldsTheDocumentedValues) {
    SaveData s;
    EXPECT_EQ(s.Player().LoginCountByDay(), 1);
    EXPECT_EQ(s.Player().LoginCount(), 0);
    EXPECT_EQ(s.Player().ID(), "");
    // The comparison is exact, so the f suffix matters: 0.8 as a double is a different number from
    // 0.8f.
    EXPECT_EQ(s.Settings().SoundEffectVolume(), 0.8f);
    EXPECT_EQ(s.Settings().BGMVolume(), 0.8f);
    EXPECT_TRUE(s.Settings().IsVibrationEnabled());
    EXPECT_EQ(s.Settings().GraphicsQuality(), -1);
    EXPECT_EQ(s.QuestsEndgame().ID(), "");
    EXPECT_FALSE(s.CurrentMapGroupID().has_value());
    // An unset date is a real value, Raw::Inactive, and not a missing one. The accessors return
    // references, which is why their addresses can be listed here.
    for (const Raw* d : {&s.Player().LastLoginDate(), &s.Player().LastLogoutDate(), &s.Player().CurrentLoginDate(),
                         &s.Player().CurrentLogoutDate(), &s.Ads().DisableAdsUntil(),
                         &s.VehicleFuel().InfiniteFuelUntil()})
        EXPECT_EQ(*d, Raw::Inactive);
    // The hour of the sentinel is 1, not 0; a midnight value would not compare equal to it.
    EXPECT_EQ(Raw::Inactive, Raw(1900, 1, 1, 1, 0, 0));
    EXPECT_EQ(s.GetTotalClearCount(), 0);
}

// Fails if the dates shared one record, or if a setter wrote through to Raw::Inactive, which would
// change the meaning of unset everywhere.
TEST_F(SaveDataTest, EachDateIsItsOwnValue) {
    SaveData s;
    s.Player().set_LastLoginDate(Raw(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(s.Player().LastLogoutDate(), Raw::Inactive);
    EXPECT_EQ(s.Player().CurrentLoginDate(), Raw::Inactive);
    EXPECT_EQ(s.Player().CurrentLogoutDate(), Raw::Inactive);
    EXPECT_EQ(s.Ads().DisableAdsUntil(), Raw::Inactive);
    EXPECT_EQ(Raw::Inactive, Raw(1900, 1, 1, 1, 0, 0));
}

TEST_F(SaveDataTest, MapGroupRecordsAreFoundByIdAndCreatedOnFirstAccess) {
    SaveData s;
    s.SetCurrentMapGroupID(std::string("a"));
    auto& first = s.GetCurrentMapGroupData();
    first.Progress().Set(5);
    // The same address shows that the second lookup found the record instead of creating another.
    EXPECT_EQ(&s.GetCurrentMapGroupData(), &first);
    EXPECT_EQ(s.MapGroups().size(), 1u);
    s.SetCurrentMapGroupID(std::string("b"));
    auto& second = s.GetCurrentMapGroupData();
    EXPECT_EQ(s.MapGroups().size(), 2u);
    // A new group is appended, so the most recently created one is at the back.
    EXPECT_EQ(&s.MapGroups().back(), &second);
    // Creating another group leaves references to the earlier ones valid.
    EXPECT_EQ(first.Progress().CurrentProgress(), 5);

    // A missing id matches only a missing id, never the empty text.
    s.GetMapGroupData(std::string(""));
    auto& missing = s.GetMapGroupData(std::nullopt);
    // Four records by now: "a", "b", the empty text and the missing id.
    EXPECT_EQ(s.MapGroups().size(), 4u);
    EXPECT_EQ(&s.GetMapGroupData(std::nullopt), &missing);
    // Outer records follow the same find-or-create rule, and their ids are case-sensitive.
    EXPECT_EQ(&s.GetMapGroupOuterData(std::string("A")), &s.GetMapGroupOuterData(std::string("A")));
    EXPECT_NE(&s.GetMapGroupOuterData(std::string("A")), &s.GetMapGroupOuterData(std::string("a")));
}

TEST_F(SaveDataTest, DeleteMapGroupRemovesOnlyTheFirstMatch) {
    SaveData s;
    // Appending to the list directly bypasses the lookup by id, which would have returned the
    // first "x" instead of making a second.
    s.MapGroups().emplace_back(std::string("x")).Progress().Set(1);
    s.MapGroups().emplace_back(std::string("x")).Progress().Set(2);
    s.DeleteMapGroup(std::string("x"));
    ASSERT_EQ(s.MapGroups().size(), 1u);
    // The survivor carries progress 2, so it was the earlier record that went.
    EXPECT_EQ(s.MapGroups().front().Progress().CurrentProgress(), 2);
    // Deleting an unknown id changes nothing.
    s.DeleteMapGroup(std::string("nothing"));
    EXPECT_EQ(s.MapGroups().size(), 1u);
}

// Systems write into the group record they took at Load even after the group was deleted (moving
// on into the same group, game over): the record leaves the tree but stays valid for them.
TEST_F(SaveDataTest, ADeletedGroupRecordLeavesTheTreeButStaysValidForItsHolders) {
    SaveData s;
    s.SetCurrentMapGroupID(std::string("x"));
    SaveData::MapGroupData& held = s.GetCurrentMapGroupData();
    held.Progress().Set(5);
    s.DeleteMapGroup(std::string("x"));
    EXPECT_TRUE(s.MapGroups().empty());
    // Writes through the old reference reach the detached record and do not bring it back into the
    // tree.
    held.Progress().Set(7);
    held.ResDrops().emplace_back(1, true);
    EXPECT_TRUE(s.MapGroups().empty());
    // The current id is still "x" after the deletion, so this lookup finds no record and creates
    // an empty one.
    SaveData::MapGroupData& fresh = s.GetCurrentMapGroupData();
    EXPECT_NE(&fresh, &held);
    EXPECT_EQ(fresh.Progress().CurrentProgress(), 0);
    EXPECT_TRUE(fresh.ResDrops().empty());
    EXPECT_EQ(held.Progress().CurrentProgress(), 7);

    // Filling the tree from another one keeps its member records and the records it handed out.
    SaveData loaded;
    loaded.Player().set_ID("p");
    loaded.SetCurrentMapGroupID(std::string("y"));
    loaded.GetCurrentMapGroupData().Progress().Set(3);
    // Taken before the fill, to show that TakeContentOf writes into the existing player record and
    // does not put another in its place.
    SaveData::PlayerData* player = &s.Player();
    s.TakeContentOf(loaded);
    EXPECT_EQ(&s.Player(), player);
    EXPECT_EQ(s.Player().ID(), "p");
    ASSERT_EQ(s.MapGroups().size(), 1u);
    EXPECT_EQ(s.MapGroups().front().Progress().CurrentProgress(), 3);
    // This record was in the list that the fill replaced with the single group "y"; its holder can
    // still write to it.
    fresh.Progress().Set(1);
    EXPECT_EQ(fresh.Progress().CurrentProgress(), 1);
}

TEST_F(SaveDataTest, TotalClearCountSumsTheOuterRecords) {
    SaveData s;
    s.GetMapGroupOuterData(std::string("a")).set_ClearCount(2);
    s.GetMapGroupOuterData(std::string("b")).set_ClearCount(3);
    EXPECT_EQ(s.GetTotalClearCount(), 5);
}

TEST_F(SaveDataTest, GrantsAreAddedRestartedOrExtended) {
    using ID = SaveData::IAPGrantID;
    SaveData s;
    auto& iap = s.IAP();
    iap.AddOrUpdateGrantData(ID::NoAds, Raw(now.AddDays(3)));
    ASSERT_EQ(iap.Grants().size(), 1u);
    // A first grant sets both dates to the clock's present time.
    EXPECT_EQ(iap.Grants()[0].FirstGrantedDate(), Raw(now));
    EXPECT_EQ(iap.Grants()[0].LastGrantedDate(), Raw(now));

    // Ended yesterday: the new end replaces it.
    iap.Grants()[0].set_EndDate(Raw(now.AddDays(-1)));
    // An end in the past leaves nothing to extend, so the three days count from now and not from
    // yesterday.
    iap.AddOrUpdateGrantData(ID::NoAds, Raw(now.AddDays(3)));
    EXPECT_EQ(iap.Grants()[0].EndDate(), Raw(now.AddDays(3)));

    // Ends in 2 days, 3 more days bought: 5 days from now.
    iap.Grants()[0].set_EndDate(Raw(now.AddDays(2)));
    iap.AddOrUpdateGrantData(ID::NoAds, Raw(now.AddDays(3)));
    EXPECT_EQ(iap.Grants()[0].EndDate(), Raw(now.AddDays(5)));

    // Ends exactly now: still running, so the span to the new end is added to what is left. A
    // year-0 end reads as now and adds nothing; replacing would store the year-0 record itself.
    iap.Grants()[0].set_EndDate(Raw(now));
    iap.AddOrUpdateGrantData(ID::NoAds, Raw(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(iap.Grants()[0].EndDate(), Raw(now));

    // Clamped to the largest date-time.
    iap.Grants()[0].set_EndDate(Raw(9999, 12, 31, 23, 59, 59));
    iap.AddOrUpdateGrantData(ID::NoAds, Raw(now.AddDays(365)));
    EXPECT_EQ(iap.Grants()[0].EndDate(), Raw(9999, 12, 31, 23, 59, 59));

    EXPECT_TRUE(iap.HasGrantData(ID::NoAds));
    EXPECT_FALSE(iap.HasGrantData(ID::SpeedDrink));
    DateTime end;
    EXPECT_FALSE(iap.TryGetGrantEndDate(ID::SpeedDrink, end));
    // Without a grant the output holds the smallest date-time, so a caller must look at the
    // returned flag before using it.
    EXPECT_EQ(end, DateTime::MinValue());
    EXPECT_TRUE(iap.TryGetGrantEndDate(ID::NoAds, end));
    EXPECT_EQ(end, DateTime(9999, 12, 31, 23, 59, 59));

    iap.AddGrantData(ID::NoAds, Raw(2000, 1, 1, 0, 0, 0));
    // AddGrantData does not list an id a second time when a grant for it exists.
    EXPECT_EQ(iap.Grants().size(), 1u);
}

TEST_F(SaveDataTest, PurchasesSkipOnlyTheVeryRecordAlreadyListed) {
    SaveData s;
    auto& iap = s.IAP();
    SaveData::IAPPurchasedNonConsumableData record("p", Raw(2024, 1, 1, 0, 0, 0));
    iap.AddPurchasedNonConsumable(record);
    // Identity decides, not content: this local object is not the listed one, so adding it twice
    // lists it twice.
    iap.AddPurchasedNonConsumable(record);
    EXPECT_EQ(iap.PurchasedNonConsumables().size(), 2u);
    // Here the argument refers to the list's own element, and that is what gets skipped.
    iap.AddPurchasedNonConsumable(iap.PurchasedNonConsumables()[0]);
    EXPECT_EQ(iap.PurchasedNonConsumables().size(), 2u);
    EXPECT_TRUE(iap.HasPurchasedNonConsumable("p"));
    EXPECT_FALSE(iap.HasPurchasedNonConsumable("q"));
}

TEST_F(SaveDataTest, ShopCountersAndDailyReset) {
    SaveData s;
    auto& shop = s.Shop();
    auto& counter = shop.GetShopWatchedCountData("a");
    EXPECT_EQ(counter.WatchedCount(), 0);
    // A new counter is dated one day before now: 10 March 12:00 becomes 9 March 12:00.
    EXPECT_EQ(counter.LastWatchedDate(), Raw(2024, 3, 9, 12, 0, 0));
    shop.UpdateShopWatchedCount("a");
    // No counter "b" exists yet, so the update creates it, while "a" above goes from 0 to 1.
    shop.UpdateShopWatchedCount("b");
    ASSERT_EQ(shop.ShopWatchedCountDatas().size(), 2u);
    EXPECT_EQ(shop.ShopWatchedCountDatas()[0].WatchedCount(), 1);
    EXPECT_EQ(shop.ShopWatchedCountDatas()[0].LastWatchedDate(), Raw(now));
    shop.ShopSaleDatas().emplace_back("sale", Raw::Inactive, Raw::Inactive);
    shop.ResetDailySave();
    EXPECT_TRUE(shop.ShopWatchedCountDatas().empty());
    // The daily reset clears the watch counters but leaves the sales.
    EXPECT_EQ(shop.ShopSaleDatas().size(), 1u);
}

TEST_F(SaveDataTest, TutorialFlagsAreHeldOnce) {
    using F = SaveData::OneTimeTutorialFixedID;
    SaveData s;
    s.Tutorial().AddTutorial(F::HasSwipedToMove);
    s.Tutorial().AddTutorial(F::HasSwipedToMove);
    s.Tutorial().AddTutorial(std::string("Drop"));
    s.Tutorial().AddTutorial(std::string("Drop"));
    // Flags given by enum value and flags given by text are kept in two separate lists, each
    // without duplicates.
    EXPECT_EQ(s.Tutorial().OneTimeTutorialFixedIDs().size(), 1u);
    EXPECT_EQ(s.Tutorial().OneTimeTutorialIDs().size(), 1u);
    EXPECT_TRUE(s.Tutorial().HasTutorial(F::HasSwipedToMove));
    EXPECT_FALSE(s.Tutorial().HasTutorial(F::HasAddedWidget));
    EXPECT_FALSE(s.Tutorial().HasTutorial(std::string("drop")));
}

TEST_F(SaveDataTest, DateTimeRawOperations) {
    // Year 0 reads as the present time, as does a default-made value.
    EXPECT_EQ(Raw(0, 0, 0, 0, 0, 0).ToDateTime(), now);
    EXPECT_EQ(Raw().ToDateTime(), now);
    EXPECT_EQ(Raw(0, 0, 1, 0, 0, 0).ToTimeSpan(), game::TimeSpan::FromDays(1));
    EXPECT_EQ(Raw(1, 0, 0, 0, 0, 0).ToTimeSpan(), game::TimeSpan::FromDays(365));
    // As a span a month counts 30 days and a year 365, whatever the calendar says: 2 * 30 + 3 = 63
    // days.
    EXPECT_EQ(Raw(0, 2, 3, 4, 5, 6).ToTimeSpan(), game::TimeSpan::FromDays(63) + game::TimeSpan::FromHours(4) +
                                                      game::TimeSpan::FromMinutes(5) + game::TimeSpan::FromSeconds(6));
    // Adding uses the calendar instead: 31 January plus one month is cut to the last day of
    // February, the 29th in 2024.
    EXPECT_EQ(Raw(2024, 1, 31, 12, 0, 0).Add(Raw(0, 1, 0, 0, 0, 0)), Raw(2024, 2, 29, 12, 0, 0));
    // Seconds go first: 23:59:30 + 30 s is the next day, and only then the month is added.
    EXPECT_EQ(Raw(2023, 1, 30, 23, 59, 30).Add(Raw(0, 1, 0, 0, 0, 30)), Raw(2023, 2, 28, 0, 0, 0));
    EXPECT_EQ(Raw(2024, 2, 29, 0, 0, 0).Add(Raw(1, 0, 0, 0, 0, 0)), Raw(2025, 2, 28, 0, 0, 0));
    // Fractions of a second are dropped, not rounded: 9.999 s becomes 9.
    EXPECT_EQ(Raw(DateTime(2024, 5, 6, 7, 8, 9, 999)), Raw(2024, 5, 6, 7, 8, 9));
    // Only the conversion is expected to throw for a day that does not exist; 2023 has no 29
    // February.
    EXPECT_THROW(Raw(2023, 2, 29, 0, 0, 0).ToDateTime(), std::out_of_range);
    EXPECT_EQ(Raw::Inactive.ToString(), "year: 1900\nmonth: 1\nday: 1\nhour: 1\nminute: 0\nsecond: 0\n");
    EXPECT_EQ(Raw(1, 2, 3, 4, 5, 6).GetHashCode(), Raw(1, 2, 3, 4, 5, 6).GetHashCode());
    // Swapping minute and second must change the hash, so a plain sum of the fields would not do.
    EXPECT_NE(Raw(1, 2, 3, 4, 5, 6).GetHashCode(), Raw(1, 2, 3, 4, 6, 5).GetHashCode());
    EXPECT_NE(Raw(1, 2, 3, 4, 5, 6), Raw(1, 2, 3, 4, 5, 7));
}

}  // namespace
