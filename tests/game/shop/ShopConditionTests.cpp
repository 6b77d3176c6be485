#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/shop/IAPItem.h"
#include "game/shop/ShopConditions.h"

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
    int calls = 0;
};

class ShopConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    game::IAPAbilityCondition unknownMode;
    unknownMode.grantIDs = one;
    unknownMode.checkMode = static_cast<Mode>(7);
    EXPECT_FALSE(unknownMode.GetIsDisabled(&bus, shop, "x"));
}

TEST_F(ShopConditionTest, MergeOverEveryModeWithEmptyReferences) {
    using Mode = game::MergeConditionMode;
    auto ref = [](bool set, bool answer) {
        game::SelectableReference<game::ADisableCondition> r;
        if (set) r.item = engine::Poly<game::ADisableCondition>(std::make_unique<Fixed>(answer));
        return r;
    };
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

TEST_F(ShopConditionTest, AnEntryWithNoActiveTimeSaleShowsOnlyWhileItsSaleRuns) {
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    game::GameTime::Reset();
    game::NoActiveTimeSale condition;
    EXPECT_TRUE(condition.GetIsDisabled(&bus, shop, "sale")) << "no sale record";
    shop.ShopSaleDatas().emplace_back("other", game::DateTimeRaw(2026, 3, 1, 13, 0, 0), game::DateTimeRaw(2026, 3, 1, 12, 0, 0));
    shop.ShopSaleDatas().emplace_back("sale", game::DateTimeRaw(2026, 3, 1, 12, 30, 0), game::DateTimeRaw(2026, 3, 1, 12, 0, 0));
    EXPECT_FALSE(condition.GetIsDisabled(&bus, shop, "sale"));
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
    EXPECT_FALSE(condition.IsSatisfied(&bus)) << "no currency query";
    std::string code;
    bus.GetIAPCurrencyCode = [&code](std::string) { return code; };
    EXPECT_FALSE(condition.IsSatisfied(&bus)) << "currency not known yet";
    code = "JPY";
    EXPECT_TRUE(condition.IsSatisfied(&bus));
    code = "jpy";
    EXPECT_FALSE(condition.IsSatisfied(&bus));
}

}  // namespace
}  // namespace shoptest
