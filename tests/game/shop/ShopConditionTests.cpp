/*
 * Checks the conditions that hide shop entries and categories by calling them directly, with no
 * scene or shop around them. The tests control what the conditions look at: grant sets behind the
 * event bus queries, sale records in a ShopData, the device clock and the system language. Fixed
 * takes the place of a real condition where one condition asks another, as in merges and in
 * entries that depend on other entries. GetIsDisabled answers true for an entry that is to be
 * hidden, so an expected false means that the entry shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/SystemLanguage.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/shop/IAPItem.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopItem.h"

namespace shoptest {
namespace {

using game::IAPGrantID;

// A disable condition with a fixed answer.
struct Fixed : game::ADisableCondition {
    explicit Fixed(bool answer) : answer(answer) {}
    bool GetIsDisabled(game::GameEvent*, const game::SaveData::ShopData&, const std::string&) override {
        ++calls;
        return answer;
    }
    bool answer;
    // Lets a test see whether the condition was asked at all, and not just what came out.
    int calls = 0;
};

class ShopConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both lambdas look into the sets at call time, so assigning to a set changes the answer
        // at once. The sets are independent: an id can be in eternal without being in active.
        bus.GetIsIAPGrantActive = [this](IAPGrantID id) { return active.count(id) > 0; };
        bus.GetIsIAPGrantEternalActive = [this](IAPGrantID id) { return eternal.count(id) > 0; };
    }
    game::GameEvent bus;
    std::set<IAPGrantID> active, eternal;
    game::SaveData::ShopData shop;
};

TEST_F(ShopConditionTest, GrantChecksOverEveryModeAndList) {
    using Mode = game::IAPAbilityCheckMode;
    active = {IAPGrantID::NoAds};
    eternal = {IAPGrantID::InfiniteFuel};
    const std::vector<IAPGrantID> none{}, one{IAPGrantID::NoAds}, mixed{IAPGrantID::NoAds, IAPGrantID::SpeedDrink};
    // With no ids HaveAll is false and not vacuously true, and HaveNotAll is false as well, so
    // those two are opposites for non-empty lists only. In mixed, NoAds runs and SpeedDrink does
    // not: HaveAny and HaveNotAll hold, HaveAll and HaveNotAny fail.
    struct Case {
        const std::vector<IAPGrantID>* ids;
        Mode mode;
        bool expected;
    } cases[] = {
        {&none, Mode::HaveAny, false},   {&none, Mode::HaveAll, false},   {&none, Mode::HaveNotAny, true},
        {&none, Mode::HaveNotAll, false}, {&one, Mode::HaveAny, true},     {&one, Mode::HaveAll, true},
        {&one, Mode::HaveNotAny, false}, {&one, Mode::HaveNotAll, false}, {&mixed, Mode::HaveAny, true},
        {&mixed, Mode::HaveAll, false},  {&mixed, Mode::HaveNotAny, false}, {&mixed, Mode::HaveNotAll, true},
    };
    // The entry condition and the category condition go through one table, because the same list
    // and mode must give the same answer in both.
    for (const Case& c : cases) {
        game::IAPAbilityCondition entry;
        entry.grantIDs = *c.ids;
        entry.checkMode = c.mode;
        game::IAPAbilityDisplayCondition category;
        category.grantIDs = *c.ids;
        category.checkMode = c.mode;
        EXPECT_EQ(entry.GetIsDisabled(&bus, shop, "x"), c.expected) << c.ids->size() << " ids, mode " << int(c.mode);
        EXPECT_EQ(category.IsSatisfied(&bus), c.expected) << c.ids->size() << " ids, mode " << int(c.mode);
    }
    // Eternal asks the eternal query only: the running no-ads grant is not eternal.
    game::IAPAbilityDisplayCondition forGood;
    forGood.activeType = game::IAPGrantActiveType::Eternal;
    forGood.grantIDs = {IAPGrantID::NoAds};
    EXPECT_FALSE(forGood.IsSatisfied(&bus));
    forGood.grantIDs = {IAPGrantID::InfiniteFuel};
    EXPECT_TRUE(forGood.IsSatisfied(&bus));
    // A mode value without a meaning answers false even though the listed grant is running, so a
    // bad value leaves the entry visible.
    game::IAPAbilityCondition unknownMode;
    unknownMode.grantIDs = one;
    unknownMode.checkMode = static_cast<Mode>(7);
    EXPECT_FALSE(unknownMode.GetIsDisabled(&bus, shop, "x"));
}

TEST_F(ShopConditionTest, MergeOverEveryModeWithEmptyReferences) {
    using Mode = game::MergeConditionMode;
    // With set false the reference stays empty and answer is ignored, which is why the empty cases
    // below can carry any answer.
    auto ref = [](bool set, bool answer) {
        game::SelectableReference<game::ADisableCondition> r;
        if (set) r.item = engine::Poly<game::ADisableCondition>(std::make_unique<Fixed>(answer));
        return r;
    };
    // The empty list behaves as in the grant checks: NotAny holds, the other three do not. An
    // empty reference counts as a condition that is not met, so next to a true one it breaks All
    // and fulfils NotAll.
    struct Case {
        std::vector<std::pair<bool, bool>> refs;  // (set, answer)
        Mode mode;
        bool expected;
    } cases[] = {
        {{}, Mode::Any, false},
        {{}, Mode::All, false},
        {{}, Mode::NotAny, true},
        {{}, Mode::NotAll, false},
        {{{true, true}, {true, false}}, Mode::Any, true},
        {{{true, true}, {true, false}}, Mode::All, false},
        {{{true, true}, {true, true}}, Mode::All, true},
        {{{true, false}, {true, false}}, Mode::NotAny, true},
        {{{true, false}, {true, true}}, Mode::NotAny, false},
        {{{true, true}, {true, true}}, Mode::NotAll, false},
        // An empty reference never holds.
        {{{true, true}, {false, true}}, Mode::All, false},
        {{{true, true}, {false, true}}, Mode::NotAll, true},
        {{{false, true}}, Mode::Any, false},
        {{{true, true}}, static_cast<Mode>(9), false},
    };
    for (const Case& c : cases) {
        game::MergeCondition merge;
        merge.mergeMode = c.mode;
        for (const auto& [set, answer] : c.refs) merge.conditions.push_back(ref(set, answer));
        EXPECT_EQ(merge.GetIsDisabled(&bus, shop, "x"), c.expected) << c.refs.size() << " refs, mode " << int(c.mode);
    }
}

// The sale record is looked up by the entry's id and has to be running now; no record counts the
// same as an ended one.
TEST_F(ShopConditionTest, AnEntryWithNoActiveTimeSaleShowsOnlyWhileItsSaleRuns) {
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    game::GameTime::Reset();
    game::NoActiveTimeSale condition;
    EXPECT_TRUE(condition.GetIsDisabled(&bus, shop, "sale")) << "no sale record";
    // The end time comes before the start time in these arguments: "other" runs from 12:00 to
    // 13:00 and "sale" from 12:00 to 12:30.
    shop.ShopSaleDatas().emplace_back("other", game::DateTimeRaw(2026, 3, 1, 13, 0, 0), game::DateTimeRaw(2026, 3, 1, 12, 0, 0));
    shop.ShopSaleDatas().emplace_back("sale", game::DateTimeRaw(2026, 3, 1, 12, 30, 0), game::DateTimeRaw(2026, 3, 1, 12, 0, 0));
    EXPECT_FALSE(condition.GetIsDisabled(&bus, shop, "sale"));
    // Lands exactly on 12:30, which shows that the end time no longer belongs to the sale. Moving
    // the device clock goes together with GameTime::Reset throughout these tests.
    engine::DeviceClock::Advance(30 * 60.0);
    game::GameTime::Reset();
    EXPECT_TRUE(condition.GetIsDisabled(&bus, shop, "sale")) << "ended at its end time";
    EXPECT_FALSE(condition.GetIsDisabled(&bus, shop, "other"));
}

TEST_F(ShopConditionTest, IsJPYFollowsTheProductsCurrency) {
    game::IAPItem item;
    item.productId = "pack";
    game::IsJPY condition;
    condition.targetIAPItem = &item;
    // GetIAPCurrencyCode holds no function yet. Calling an empty std::function throws, so the
    // condition has to test for it first.
    EXPECT_FALSE(condition.IsSatisfied(&bus)) << "no currency query";
    std::string code;
    // Captures code by reference, so the assignments below change the currency without installing
    // a new query. The comparison is exact: "jpy" does not count.
    bus.GetIAPCurrencyCode = [&code](std::string) { return code; };
    EXPECT_FALSE(condition.IsSatisfied(&bus)) << "currency not known yet";
    code = "JPY";
    EXPECT_TRUE(condition.IsSatisfied(&bus));
    code = "jpy";
    EXPECT_FALSE(condition.IsSatisfied(&bus));
}

// Entries whose own disable condition has a fixed answer.
game::ShopItem* Entry(std::vector<std::unique_ptr<game::ShopItem>>& owned, const std::string& id,
                      std::optional<bool> disabled) {
    // The vector owns the entries through unique_ptr, so the returned raw pointer stays good when
    // the vector grows. Without a value for disabled the entry gets no condition at all, which
    // counts as shown.
    auto& item = owned.emplace_back(std::make_unique<game::ShopItem>());
    item->uniqueId = id;
    if (disabled) item->disableCondition.item = engine::Poly<game::ADisableCondition>(std::make_unique<Fixed>(*disabled));
    return item.get();
}

TEST_F(ShopConditionTest, OtherEntriesShowAnEntryOnlyWhileTheyAreHidden) {
    std::vector<std::unique_ptr<game::ShopItem>> owned;
    game::ShopItem* hidden = Entry(owned, "hidden", true);
    game::ShopItem* shown = Entry(owned, "shown", false);
    game::ShopItem* bare = Entry(owned, "bare", std::nullopt);

    // The answer is the reverse of the target's own: a hidden target gives false, so this entry
    // shows in its place. A missing target hides the entry and logs a message.
    game::AnotherProductActive another;
    engine::Debug::StartCapture();
    EXPECT_TRUE(another.GetIsDisabled(&bus, shop, "x")) << "no target";
    EXPECT_TRUE(engine::Debug::Contains("AnotherProductActive: Target product is not set."));
    engine::Debug::StopCapture();
    const std::pair<game::ShopItem*, bool> anotherCases[] = {{hidden, false}, {shown, true}, {bare, true}};
    for (const auto& [target, expected] : anotherCases) {
        another.targetProduct = target;
        EXPECT_EQ(another.GetIsDisabled(&bus, shop, "x"), expected) << target->uniqueId;
    }

    // One shown target is enough to hide the entry; it shows only when each target is hidden. A
    // null target in the list hides it too, as {hidden, nullptr} expects.
    game::SomeProductActive some;
    engine::Debug::StartCapture();
    EXPECT_TRUE(some.GetIsDisabled(&bus, shop, "x")) << "no targets";
    EXPECT_TRUE(engine::Debug::Contains("SomeProductActive: Target products are not set."));
    engine::Debug::StopCapture();
    struct Case {
        std::vector<game::ShopItem*> targets;
        bool expected;
    } someCases[] = {
        {{hidden}, false},
        {{hidden, hidden}, false},
        {{hidden, shown}, true},
        {{hidden, bare}, true},
        {{shown, hidden}, true},
        {{hidden, nullptr}, true},
    };
    for (const Case& c : someCases) {
        some.targetProducts = c.targets;
        EXPECT_EQ(some.GetIsDisabled(&bus, shop, "x"), c.expected) << c.targets.size() << " targets";
    }
    // Stops at the first shown target.
    auto* first = static_cast<Fixed*>(shown->disableCondition.item.get());
    auto* second = static_cast<Fixed*>(hidden->disableCondition.item.get());
    // The table above has already asked both conditions, so the counters start again from 0. The
    // casts to Fixed hold because Entry gave these two entries a Fixed; bare has none.
    first->calls = second->calls = 0;
    some.targetProducts = {shown, hidden};
    some.GetIsDisabled(&bus, shop, "x");
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 0);
}

// An entry shown while its sale runs, and one shown while the first is hidden.
TEST_F(ShopConditionTest, AnEntryFollowingASaleEntryShowsWhileNoSaleRuns) {
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    game::GameTime::Reset();
    game::ShopItem sale;
    sale.uniqueId = "sale";
    sale.disableCondition.item = engine::Poly<game::ADisableCondition>(std::make_unique<game::NoActiveTimeSale>());
    game::AnotherProductActive regular;
    // The target's condition has to be asked with the target's id: the record added below is for
    // "sale", and a search for "regular" would find nothing and leave this entry shown.
    regular.targetProduct = &sale;
    EXPECT_FALSE(regular.GetIsDisabled(&bus, shop, "regular"));
    shop.ShopSaleDatas().emplace_back("sale", game::DateTimeRaw(2026, 3, 1, 12, 30, 0),
                                      game::DateTimeRaw(2026, 3, 1, 12, 0, 0));
    EXPECT_TRUE(regular.GetIsDisabled(&bus, shop, "regular"));
    engine::DeviceClock::Advance(30 * 60.0);
    game::GameTime::Reset();
    EXPECT_FALSE(regular.GetIsDisabled(&bus, shop, "regular"));
}

// Two entries each shown while the other is hidden would test each other for ever.
TEST_F(ShopConditionTest, EntriesTargetingEachOtherAreReportedInsteadOfRecursing) {
    game::ShopItem a, b;
    a.uniqueId = "a";
    b.uniqueId = "b";
    auto onA = std::make_unique<game::AnotherProductActive>();
    onA->targetProduct = &b;
    auto onB = std::make_unique<game::SomeProductActive>();
    onB->targetProducts = {&a};
    a.disableCondition.item = engine::Poly<game::ADisableCondition>(std::move(onA));
    b.disableCondition.item = engine::Poly<game::ADisableCondition>(std::move(onB));
    engine::Debug::StartCapture();
    // Within a's test, b's test meets a's and then b again: that innermost b counts as hidden.
    const bool first = a.disableCondition.item->GetIsDisabled(&bus, shop, "a");
    // Traced from a: the innermost b counts as hidden, so the inner a shows, so b is hidden, so a
    // shows and first is false. From b the same steps with the roles swapped give false again.
    EXPECT_EQ(b.disableCondition.item->GetIsDisabled(&bus, shop, "b"), first) << "settles the same way from either side";
    EXPECT_TRUE(engine::Debug::Contains("depends on its own display"));
    const auto log = engine::Debug::StopCapture();
    // Stops the test here if nothing was logged, since log[0] must not be read from an empty list.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].type, engine::LogType::Warning);
    // The guard is released: an unrelated test afterwards is not affected.
    game::ShopItem c;
    c.uniqueId = "c";
    c.disableCondition.item = engine::Poly<game::ADisableCondition>(std::make_unique<Fixed>(true));
    game::AnotherProductActive onC;
    onC.targetProduct = &c;
    EXPECT_FALSE(onC.GetIsDisabled(&bus, shop, "x"));
}

TEST_F(ShopConditionTest, ACategoryIsHiddenForTheListedSystemLanguages) {
    // The language belongs to the application and outlives this test, so it is kept here and put
    // back by the last line. The checks in between are EXPECTs, which do not leave the test early.
    const std::string saved = engine::Application::systemLanguage();
    game::DisableTargetCountry condition;
    const auto use = [](const char* language) {
        engine::Application::SetDevice(engine::Application::deviceModel(), engine::Application::operatingSystem(),
                                       language);
    };
    use("Japanese");
    EXPECT_FALSE(condition.IsSatisfied(&bus)) << "empty list";
    condition.targetCountryList = {engine::SystemLanguage::Korean, engine::SystemLanguage::Japanese};
    EXPECT_TRUE(condition.IsSatisfied(&bus));
    use("English");
    EXPECT_FALSE(condition.IsSatisfied(&bus));
    use("Elvish");
    EXPECT_FALSE(condition.IsSatisfied(&bus)) << "an unknown language is Unknown";
    // An unrecognised language matches just when Unknown itself is listed, so it does not fall
    // under another language by accident.
    condition.targetCountryList.push_back(engine::SystemLanguage::Unknown);
    EXPECT_TRUE(condition.IsSatisfied(&bus));
    use(saved.c_str());
}

}  // namespace
}  // namespace shoptest
