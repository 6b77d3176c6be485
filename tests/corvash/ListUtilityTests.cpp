/*
 * Covers the list and dictionary helpers: indexing with fallbacks, editing without duplicates,
 * searching, comparing, random picks and shuffling. Most cases use small literal containers and
 * concentrate on the edges, such as an empty list, an index just outside, a missing item or a
 * duplicate. Failed searches are given a variable that already holds a value, so that its reset
 * can be seen. The shuffle is tested with seeded generators, both for repeatability and for an
 * even spread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "corvash/ListUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace corvash {
namespace {

namespace LU = ListUtility;
namespace DU = DictionaryUtility;

TEST(ListUtility, IndexingAtTheEdges) {
    const std::vector<std::string> list{"a", "b", "c"};
    const struct {
        int index;
        const char* value;
        const char* byFallbackIndex;
    } cases[] = {{-1, "x", "b"}, {0, "a", "a"}, {2, "c", "c"}, {3, "x", "b"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LU::GetAt(list, c.index, std::string("x")), c.value) << c.index;
        // For elements that are not numbers, an int as third argument is a fallback index: index
        // -1 falls back to element 1, "b".
        EXPECT_EQ(LU::GetAt(list, c.index, 1), c.byFallbackIndex) << c.index;
    }
    EXPECT_EQ(LU::GetAt(std::vector<int>{5, 6}, 2, 9), 9) << "a list of numbers takes the int as a default value";

    EXPECT_FALSE(LU::HasIndex(std::vector<int>{}, 0));
    std::string item = "keep";
    EXPECT_FALSE(LU::HasIndex(list, 3, item));
    // A failed lookup clears the output instead of leaving "keep" in it.
    EXPECT_EQ(item, "");
    EXPECT_TRUE(LU::HasIndex(list, 1, item));
    EXPECT_EQ(item, "b");

    EXPECT_EQ(LU::GetLast(std::vector<int>{7}), 7);
    // The second argument counts back from the last element: 3 - 1 - 2 = 0, so "a".
    EXPECT_EQ(LU::GetLast(list, 2), "a");
}

TEST(ListUtility, AddRemoveAndMove) {
    std::vector<int> list{1, 2, 3};
    LU::AddIfHasnt(list, 2);
    // 4 occurs twice in the added list but ends up in the result once, so each item is checked
    // against the list as it grows.
    LU::AddIfHasnt(list, std::vector<int>{3, 4, 4, 5});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
    LU::RemoveIfHas(list, 9);
    LU::RemoveIfHas(list, 1);
    LU::RemoveLast(list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4}));

    // The item is taken out first and then inserted, so the index refers to the shortened list.
    // Moving 1 to index 2 turns {1, 2, 3} into {2, 3} and then {2, 3, 1}. Of several equal items
    // the first one moves, and a missing item changes nothing.
    const struct {
        std::vector<int> list;
        int item, to;
        std::vector<int> after;
    } moves[] = {
        {{1, 2, 3}, 1, 2, {2, 3, 1}},
        {{1, 2, 3}, 3, 0, {3, 1, 2}},
        {{1, 2, 3}, 9, 0, {1, 2, 3}},
        {{1, 2, 1}, 1, 1, {2, 1, 1}},
    };
    // Copied, because the cases are const and Move edits the list in place.
    for (auto m : moves) {
        LU::Move(m.list, m.item, m.to);
        EXPECT_EQ(m.list, m.after);
    }
    std::vector<int> last{1, 2, 3};
    LU::MoveToLast(last, 1);
    LU::MoveToLast(last, 9);
    EXPECT_EQ(last, (std::vector<int>{2, 3, 1}));
}

TEST(ListUtility, FindAndCompare) {
    int a = 1, b = 2;
    const std::vector<int*> ptrs{&a, nullptr, &b};
    int* found = &a;
    EXPECT_TRUE(LU::TryFind(ptrs, [](int* p) { return p && *p == 2; }, found));
    EXPECT_EQ(found, &b);
    EXPECT_FALSE(LU::TryFind(ptrs, [](int* p) { return p == nullptr; }, found)) << "a null match is no find";
    EXPECT_FALSE(LU::TryFind(ptrs, [](int* p) { return p && *p == 7; }, found));
    EXPECT_EQ(found, nullptr);

    int v = 5;
    EXPECT_FALSE(LU::TryFind(std::vector<int>{1, 2}, [](int x) { return x > 5; }, v));
    // A failed search resets the output to the type's default, 0 for an int and null for a
    // pointer.
    EXPECT_EQ(v, 0);
    int index = 0;
    EXPECT_TRUE(LU::TryFindIndex(std::vector<int>{4, 5, 5}, [](int x) { return x == 5; }, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(LU::TryFindIndex(std::vector<int>{4}, [](int x) { return x == 5; }, index));
    EXPECT_EQ(index, -1);

    // Equal in value to b but at another address, so a comparison through the pointers would
    // wrongly find it.
    int twin = 2;
    EXPECT_TRUE(LU::Has(ptrs, &b));
    EXPECT_FALSE(LU::Has(ptrs, &twin)) << "identity, not an equal value";

    EXPECT_TRUE(LU::IsEqual(std::vector<int>{}, std::vector<int>{}));
    EXPECT_FALSE(LU::IsEqual(std::vector<int>{1}, std::vector<int>{1, 2}));
    EXPECT_FALSE(LU::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 3}));
    EXPECT_TRUE(LU::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));

    // The line break comes before each item, so an empty list gives an empty string.
    EXPECT_EQ(LU::ListToString(std::vector<std::string>{"a", "b"}), "\n- a\n- b");
    EXPECT_EQ(LU::ListToString(std::vector<std::string>{}), "");
}

TEST(ListUtility, RemoveNullsDropsNullAndDestroyedObjects) {
    auto a = std::make_unique<engine::GameObject>("A");
    auto b = std::make_unique<engine::GameObject>("B");
    auto gone = std::make_unique<engine::GameObject>("Gone");
    std::vector<engine::Ref<engine::GameObject>> list{a.get(), nullptr, b.get(), gone.get()};
    // Destroys the object while the list still refers to it. That entry must then count as null,
    // and the survivors keep their order.
    gone.reset();
    LU::RemoveNulls(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), a.get());
    EXPECT_EQ(list[1].get(), b.get());
}

TEST(ListUtility, RandomPicks) {
    EXPECT_EQ(LU::GetRandom(std::vector<int*>{}), nullptr);
    // An empty list also gives index 0, so the caller has to check for emptiness before using it.
    EXPECT_EQ(LU::GetRandomIndex(std::vector<int>{}), 0);
    const std::vector<int> list{10, 20, 30};
    std::set<int> values, indexes;
    // With 300 draws from three elements, the chance of missing one of them is negligible.
    for (int i = 0; i < 300; ++i) {
        values.insert(LU::GetRandom(list));
        indexes.insert(LU::GetRandomIndex(list));
    }
    EXPECT_EQ(values, (std::set<int>{10, 20, 30}));
    EXPECT_EQ(indexes, (std::set<int>{0, 1, 2}));
}

TEST(ListUtility, ShuffleIsASeededUniformPermutation) {
    // Lists with one element or none have nothing to swap and must come through unchanged.
    std::vector<int> one{7}, none;
    LU::Shuffle(one);
    LU::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> x(20), y;
    for (int i = 0; i < 20; ++i) x[static_cast<size_t>(i)] = i;
    y = x;
    // Two generators with the same seed, because a shared one would have moved on after the first
    // shuffle.
    std::mt19937 g1(42), g2(42);
    LU::Shuffle(x, g1);
    LU::Shuffle(y, g2);
    EXPECT_EQ(x, y) << "one seed, one order";
    std::vector<int> sorted = x;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);

    // All six orders of three elements, each about a sixth of the time (a biased swap range would
    // leave some out or skew them).
    std::map<std::vector<int>, int> counts;
    std::mt19937 g(7);
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> v{0, 1, 2};
        LU::Shuffle(v, g);
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 6u);
    // Each order is expected 10000 times, give or take 1000. The standard deviation is about 91,
    // so a fair shuffle stays well inside while a skewed one does not.
    for (const auto& [order, n] : counts) EXPECT_NEAR(n, rounds / 6, rounds / 60);
}

TEST(DictionaryUtility, GetAddAndSum) {
    std::map<std::string, int> d{{"a", 1}};
    EXPECT_EQ(DU::Get(d, "a", 9), 1);
    EXPECT_EQ(DU::Get(d, "b", 9), 9);
    // An existing key keeps its value, and the result tells whether anything was added.
    EXPECT_FALSE(DU::AddIfHasnt(d, "a", 5));
    EXPECT_EQ(d["a"], 1);
    EXPECT_TRUE(DU::AddIfHasnt(d, "b", -4));
    EXPECT_EQ(DU::SumValues(d), -3);
    EXPECT_EQ(DU::SumValues(std::map<int, int>{}), 0);
    // The sum has the type of the values; an int total would lose the fractions.
    EXPECT_FLOAT_EQ(DU::SumValues(std::unordered_map<int, float>{{1, 0.25f}, {2, 0.5f}}), 0.75f);
}

}  // namespace
}  // namespace corvash
