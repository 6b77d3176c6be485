/*
 * Checks the arithmetic of the keyed formulas for integers and floats, the slot storage for keyed
 * contributions and the key asset that supplies the keys. A formula starts from a base, takes
 * contributions by key and recalculates its current value when one is added, replaced or removed;
 * previews calculate without storing. The multipliers differ by type: the integer one adds its
 * share to the base, while the current value of the float one is the share alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "game/common/FormulaFloat.h"
#include "game/common/FormulaInt.h"
#include "game/common/KeyInt.h"

namespace game {
namespace {

// Negative values round towards zero (-1.5 gives -1). Values beyond the int range are clamped to
// its ends, as converting such a float directly is undefined in C++.
TEST(FormulaInt, CeilToInt) {
    const struct {
        float in;
        int out;
    } cases[] = {{2.0f, 2}, {2.01f, 3}, {-1.5f, -1}, {0.0f, 0}, {-2.0f, -2}, {0.00001f, 1}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(FormulaInt::CeilToInt(c.in), c.out) << c.in;
}

TEST(FormulaInt, IncrementerAddsReplacesAndRemovesByKey) {
    FormulaInt_Incrementer f(10);
    EXPECT_EQ(f.CurrentValue(), 10);
    // 10 + 5 - 3 = 12. Replacing key 1 by 7 gives 14, where adding it would have given 19.
    f.AddIncrement(1, 5);
    f.AddIncrement(2, -3);
    EXPECT_EQ(f.CurrentValue(), 12);
    f.AddIncrement(1, 7);  // replaces, the key counts once
    EXPECT_EQ(f.CurrentValue(), 14);
    EXPECT_EQ(f.PreviewAddIncrement(100), 114);
    EXPECT_EQ(f.CurrentValue(), 14);
    f.RemoveIncrement(1);
    EXPECT_EQ(f.CurrentValue(), 7);
    // Removing a key that was never added is allowed and changes nothing.
    f.RemoveIncrement(99);
    EXPECT_EQ(f.CurrentValue(), 7);
    f.RemoveIncrement(2);
    EXPECT_EQ(f.CurrentValue(), 10);
}

TEST(FormulaInt, MultiplierAddsFractionsOnTopOfTheBase) {
    // The second argument is the lowest value the sum of multipliers may take. It is applied when
    // the sum is calculated, not in the constructor.
    FormulaInt_Multiplier price(100, 0.00001f);
    EXPECT_EQ(price.CurrentValue(), 100) << "the floor waits for the first recalculation";
    price.AddMultiplier(4, 0.5f);
    EXPECT_EQ(price.CurrentValue(), 150);
    // The fractions are summed before they are applied: 100 + 0.75 x 100 = 175, not 150 x 1.25.
    price.AddMultiplier(5, 0.25f);
    EXPECT_EQ(price.CurrentValue(), 175);
    EXPECT_TRUE(price.HasMultiplier(5));
    price.RemoveMultiplier(4);
    price.RemoveMultiplier(5);
    EXPECT_FALSE(price.HasMultiplier(5));
    EXPECT_EQ(price.CurrentValue(), 101) << "100 + ceiling(0.00001 x 100)";
    EXPECT_EQ(price.Calculate(), 101);
}

TEST(FormulaInt, MultiplierSumBelowTheFloorIsRaisedToIt) {
    FormulaInt_Multiplier speed(200, 0.0f);
    speed.AddMultiplier(1, -0.75f);
    EXPECT_EQ(speed.CurrentValue(), 200);
    // The stored sum is 0.25, giving 250. Only the result is raised to the floor, not the stored
    // fractions: had -0.75 been kept as 0, this would be 400.
    speed.AddMultiplier(2, 1.0f);
    EXPECT_EQ(speed.CurrentValue(), 250);
}

TEST(FormulaInt, MultiplierPreviewsChangeNothing) {
    FormulaInt_Multiplier f(100, 0.0f);
    f.AddMultiplier(1, 0.2f);
    f.AddMultiplier(2, 0.3f);
    // The stored sum is 0.5. Adding 0.5 makes 1.0, so 200; swapping 0.2 for 1.2 makes 1.5, so 250.
    // For the absent key 9 the passed 1.0 is ignored, which leaves 150.
    const struct {
        const char* what;
        int got;
        int want;
    } cases[] = {
        {"add", f.PreviewAddMultiplier(0.5f), 200},
        {"replace present key", f.PreviewReplaceMultiplier(1, 1.2f), 250},
        {"replace absent key uses the stored sum", f.PreviewReplaceMultiplier(9, 1.0f), 150},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(f.CurrentValue(), 150);
    EXPECT_FALSE(f.HasMultiplier(9));
    f.RemoveMultiplier(2);
    EXPECT_EQ(f.CurrentValue(), 120) << "previews left the stored multipliers as they were";
}

TEST(FormulaFloat, IncrementerAndPreview) {
    FormulaFloat_Incrementer f(2.5f);
    EXPECT_FLOAT_EQ(f.CurrentValue(), 2.5f);
    f.AddIncrement(3, 1.0f);
    // Same key again: 0.5 takes the place of 1.0, so the value ends at 2.5 + 0.5 - 1.0 = 2.0.
    f.AddIncrement(3, 0.5f);
    f.AddIncrement(7, -1.0f);
    EXPECT_FLOAT_EQ(f.CurrentValue(), 2.0f);
    EXPECT_FLOAT_EQ(f.PreviewAddIncrement(4.0f), 6.0f);
    EXPECT_FLOAT_EQ(f.CurrentValue(), 2.0f);
    f.RemoveIncrement(7);
    EXPECT_FLOAT_EQ(f.CurrentValue(), 3.0f);
}

TEST(FormulaFloat, MultiplierYieldsBaseTimesSumWithoutTheBase) {
    FormulaFloat_Multiplier trigger(1.0f, 0.0001f);
    EXPECT_FLOAT_EQ(trigger.CurrentValue(), 1.0f);
    trigger.AddMultiplier(1, 0.3f);
    EXPECT_FLOAT_EQ(trigger.CurrentValue(), 0.3f);
    // Base 1 + 1 x (0.3 + 0.2) = 1.5, whereas the current value for the sum 0.3 is just 0.3. A
    // preview and CurrentValue are therefore not directly comparable here.
    EXPECT_FLOAT_EQ(trigger.PreviewAddMultiplier(0.2f), 1.5f) << "previews include the base";
    EXPECT_FLOAT_EQ(trigger.PreviewReplaceMultiplier(1, 0.6f), 1.6f);
    EXPECT_FLOAT_EQ(trigger.PreviewReplaceMultiplier(2, 0.6f), 1.3f);
    EXPECT_FLOAT_EQ(trigger.CurrentValue(), 0.3f);
    trigger.RemoveMultiplier(1);
    EXPECT_FLOAT_EQ(trigger.CurrentValue(), 0.0001f);

    FormulaFloat_Multiplier scaled(4.0f, 0.5f);
    // The sum of -2 is raised to 0.5, and 4 x 0.5 = 2.
    scaled.AddMultiplier(1, -2.0f);
    EXPECT_FLOAT_EQ(scaled.CurrentValue(), 2.0f) << "base x floor";
}

// ForEach follows slot order, not insertion order. Key 40 takes the place freed by 20, and setting
// 10 again updates it where it is, so the sequence is 10, 40, 30.
TEST(KeyedContributions, RemovedSlotIsReusedByTheNextNewKey) {
    KeyedContributions<int> c;
    c.Set(10, 1);
    c.Set(20, 2);
    c.Set(30, 3);
    c.Remove(20);
    c.Set(40, 4);
    c.Set(10, 5);
    std::vector<std::pair<int, int>> seen;
    c.ForEach([&](int k, int v) { seen.emplace_back(k, v); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 5}, {40, 4}, {30, 3}}));
    EXPECT_EQ(c.size(), 3u);
}

TEST(KeyInt, IsARegisteredAssetWithItsKeyField) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find("KeyInt");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isAsset);
    EXPECT_NE(info->FindField("key"), nullptr);
    KeyInt a, b;
    a.key = b.key = 7;
    // The formula sees only the integer, so the second call replaces the first: 4, not 7.
    FormulaInt_Incrementer f(0);
    f.AddIncrement(a.Key(), 3);
    f.AddIncrement(b.Key(), 4);
    EXPECT_EQ(f.CurrentValue(), 4) << "two assets with the same integer address one contribution";
}

}  // namespace
}  // namespace game
