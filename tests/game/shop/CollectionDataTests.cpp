#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectionRarityDataList.h"
#include "game/shop/CollectionUpgradeCostData.h"
#include "game/shop/CollectionUtility.h"
#include "support/TestAssets.h"

namespace game {
namespace {

using Rarity = Collection::RarityType;

class CollectionData : public ::testing::Test {
protected:
    Collection* Card(int id, Rarity rarity) {
        auto* card = assets.Asset<Collection>("cards/" + std::to_string(id));
        card->id = id;
        card->rarity = rarity;
        list.collections.push_back(card);
        return card;
    }
    CollectionUpgradeCostData* Costs(int items) {
        auto* data = assets.Asset<CollectionUpgradeCostData>("costs");
        for (int i = 0; i < items; ++i) data->upgradeCostDataItems.push_back({i * 10, {ResCount(battery, i)}});
        return data;
    }

    zx::test::TestAssets assets;
    CollectionList list;
    ResItem* battery = assets.Item("battery");
};

TEST_F(CollectionData, UpgradeCostsStopOneItemShortOfTheTable) {
    Collection* card = Card(1, Rarity::Normal);
    card->upgradeCostData = Costs(5);
    // Target levels 0..N-2 succeed; the last item is never charged.
    for (int level = -1; level <= 5; ++level) {
        int count = -1;
        const std::vector<ResCount>* costs = nullptr;
        const bool ok = card->TryGetUpgradeCost(level, count, costs);
        EXPECT_EQ(ok, level >= 0 && level <= 3) << "level " << level;
        if (ok) {
            EXPECT_EQ(count, level * 10);
            ASSERT_NE(costs, nullptr);
            EXPECT_EQ(costs, &card->upgradeCostData->upgradeCostDataItems[static_cast<size_t>(level)].cost)
                << "the asset's own list";
        } else {
            EXPECT_EQ(count, 0);
            EXPECT_EQ(costs, nullptr);
        }
    }
    // An owned card (level 1 and up) is maxed when level + 1 >= N - 1: with 5 items, at level 3.
    int count = 0;
    const std::vector<ResCount>* costs = nullptr;
    EXPECT_TRUE(card->TryGetUpgradeCost(3, count, costs)) << "level 2 reaches 3";
    EXPECT_FALSE(card->TryGetUpgradeCost(4, count, costs)) << "level 3 is the highest";

    for (int items : {0, 1, 2}) {
        card->upgradeCostData = Costs(items);
        EXPECT_FALSE(card->TryGetUpgradeCost(2, count, costs)) << items << " items allow no upgrade";
    }
    card->upgradeCostData = nullptr;
    EXPECT_FALSE(card->TryGetUpgradeCost(0, count, costs));
}

TEST_F(CollectionData, CardLookupKeepsTheFirstOfTwoIdsAndWarnsOncePerFill) {
    Collection* first = Card(7, Rarity::Normal);
    Card(8, Rarity::Rare);
    Card(7, Rarity::Epic);
    engine::Debug::StartCapture();
    Collection* found = nullptr;
    EXPECT_TRUE(list.TryGet(7, found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(list.TryGet(8, found));
    EXPECT_FALSE(list.TryGet(9, found));
    EXPECT_EQ(found, nullptr);
    const auto logged = engine::Debug::StopCapture();
    int warnings = 0;
    for (const auto& entry : logged)
        if (entry.text == "CollectionList has duplicate ID: 7") ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(CollectionData, RarityPresentationAndGemPrices) {
    CollectionRarityDataList rarities;
    auto* rare = assets.Asset<CollectionRarityData>("rare");
    rare->rarity = Rarity::Rare;
    rare->detailHeaderColor = engine::Color(0, 0, 1, 1);
    auto* rareAgain = assets.Asset<CollectionRarityData>("rare2");
    rareAgain->rarity = Rarity::Rare;
    rareAgain->detailHeaderColor = engine::Color(1, 0, 0, 1);
    rarities.rarityDataList = {rare, rareAgain};
    EXPECT_EQ(rarities.GetDetailHeaderColor(Rarity::Rare), engine::Color(0, 0, 1, 1)) << "the first entry wins";
    EXPECT_EQ(rarities.GetDetailHeaderColor(Rarity::Epic), engine::Color::white());
    EXPECT_EQ(rarities.GetCardSprite(Rarity::Epic), nullptr);

    EXPECT_EQ(CollectionUtility::GetGemCountByRarity(Rarity::Normal), 1);
    EXPECT_EQ(CollectionUtility::GetGemCountByRarity(Rarity::Rare), 10);
    EXPECT_EQ(CollectionUtility::GetGemCountByRarity(Rarity::Epic), 100);
    EXPECT_EQ(CollectionUtility::GetGemCountByRarity(Rarity::Legendary), 1000);
    EXPECT_EQ(CollectionUtility::GetGemCountByRarity(static_cast<Rarity>(4)), 0);
    EXPECT_EQ(CollectionUtility::GetGemCountByRarity(static_cast<Rarity>(-1)), 0);
}

TEST(CollectionPackShare, RandomCopiesFollowTheWorkedExamples) {
    struct Case {
        std::vector<int> weights;
        int total;
        std::vector<int> copies;
    } cases[] = {
        {{1, 1, 1}, 7, {3, 2, 2}},  // equal remainders: the first draw takes the leftover
        {{2, 1, 1}, 7, {3, 2, 2}},
        {{1, 1, 2}, 7, {2, 2, 3}},
        {{1, 2, 2}, 7, {2, 3, 2}},  // remainders 0.8, 0.6, 0.6
        {{0, 0, 0}, 7, {5, 1, 1}},  // no weight: every extra copy to the first draw
        {{1, 1, 1}, 2, {1, 1, 1}},  // fewer copies than draws: one each
        {{5}, 7, {7}},
        {{1, 3}, 4, {2, 2}},        // 0.5 and 1.5: the second moves up only when strictly larger
        {{1, 1}, 5, {3, 2}},
        {{2, 2, 1}, 10, {4, 4, 2}},
        // Three draws exchange (1st, 2nd), (1st, 3rd), (2nd, 3rd): remainders 0.6, 0.6, 0.8 order
        // as 3rd, 2nd, 1st, so the two leftover copies go to the third and the second draw.
        {{1, 1, 3}, 6, {1, 2, 3}},
        // Longer lists keep draw order among equal remainders.
        {{1, 1, 1, 1}, 6, {2, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<int> copies = CollectionPack::ShareRandomCopies(c.weights, c.total);
        EXPECT_EQ(copies, c.copies) << "weights " << ::testing::PrintToString(c.weights) << " total " << c.total;
        int sum = 0;
        for (int n : copies) sum += n;
        EXPECT_EQ(sum, std::max(c.total, static_cast<int>(c.weights.size())));
    }
    EXPECT_TRUE(CollectionPack::ShareRandomCopies({}, 7).empty());
}

TEST_F(CollectionData, PullsJoinFixedPartsThenDrawsAndMergeRepeats) {
    Collection* n1 = Card(1, Rarity::Normal);
    Collection* n2 = Card(2, Rarity::Normal);
    Collection* r1 = Card(3, Rarity::Rare);
    Collection* e1 = Card(4, Rarity::Epic);
    CollectionPack pack;
    pack.fixedCollections = {{e1, 2}, {nullptr, 4}};
    pack.fixedRarities = {{Rarity::Rare, 1}, {Rarity::Legendary, 3}};
    // One rare card only: every draw gives it, and the merge adds its copies to the fixed rare.
    pack.rarityRates = {{Rarity::Rare, 5, 1}, {Rarity::Normal, 0, 9}};
    pack.randomCollectionCount = 3;
    pack.randomTotalCount = 7;
    engine::Random random(42);
    const auto pulls = pack.PullCollections(list, random);
    // e1 x2, the empty fixed card and the legendary with no card fall back to the first card
    // (4 + 3), the rare from the fixed rarity (1) plus all 7 drawn copies.
    const std::vector<CollectionPack::Pull> expected{{e1, 2}, {n1, 7}, {r1, 8}};
    EXPECT_EQ(pulls, expected);
    EXPECT_EQ(pack.TotalCollectionCount(), 2 + 4 + 1 + 3 + 7);
    (void)n2;
}

TEST_F(CollectionData, DrawsTakeDistinctCardsUntilABucketIsDownToOne) {
    std::vector<Collection*> normals;
    for (int id = 1; id <= 3; ++id) normals.push_back(Card(id, Rarity::Normal));
    Card(10, Rarity::Epic);
    CollectionPack pack;
    pack.rarityRates = {{Rarity::Epic, 0, 1}, {Rarity::Normal, 1, 1}};
    pack.randomCollectionCount = 3;
    pack.randomTotalCount = 7;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random random(seed);
        const auto pulls = pack.PullCollections(list, random);
        // A weight-0 bucket is never chosen while another has weight; three draws from three
        // normals take each once, with the copies 3, 2, 2 in draw order.
        ASSERT_EQ(pulls.size(), 3u) << "seed " << seed;
        std::map<Collection*, int> seen;
        for (const auto& [card, copies] : pulls) seen[card] = copies;
        for (Collection* card : normals) EXPECT_TRUE(seen.contains(card)) << "seed " << seed;
        EXPECT_EQ(pulls[0].second, 3);
        EXPECT_EQ(pulls[1].second, 2);
        EXPECT_EQ(pulls[2].second, 2);
    }
    // Four draws from the same three: the last card stays in its bucket and comes again, merged.
    pack.randomCollectionCount = 4;
    engine::Random random(7);
    const auto pulls = pack.PullCollections(list, random);
    ASSERT_EQ(pulls.size(), 3u);
    int total = 0;
    for (const auto& pull : pulls) total += pull.second;
    EXPECT_EQ(total, 7);
}

TEST_F(CollectionData, PacksWithoutUsableRatesGiveOnlyTheirFixedPart) {
    Collection* n1 = Card(1, Rarity::Normal);
    Collection* n2 = Card(2, Rarity::Normal);
    Card(3, Rarity::Normal);
    CollectionPack pack;
    pack.fixedCollections = {{n2, 1}};
    engine::Random random(3);
    EXPECT_EQ(pack.PullCollections(list, random), (std::vector<CollectionPack::Pull>{{n2, 1}})) << "no rates";
    pack.rarityRates = {{Rarity::Legendary, 1, 1}};
    EXPECT_EQ(pack.PullCollections(list, random), (std::vector<CollectionPack::Pull>{{n2, 1}})) << "no such cards";
    EXPECT_EQ(pack.TotalCollectionCount(), 1 + 7) << "the random part still counts";
    pack.rarityRates = {{Rarity::Normal, 1, 1}};
    pack.randomCollectionCount = 0;
    EXPECT_EQ(pack.PullCollections(list, random), (std::vector<CollectionPack::Pull>{{n2, 1}})) << "no draws";

    // Every rate 0: each draw comes from the first kept bucket and keeps its card there, and the
    // extra copies go to the first draw.
    pack.fixedCollections.clear();
    pack.rarityRates = {{Rarity::Legendary, 0, 0}, {Rarity::Normal, 0, 0}};
    pack.randomCollectionCount = 3;
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random seeded(seed);
        const auto pulls = pack.PullCollections(list, seeded);
        int total = 0;
        for (const auto& pull : pulls) {
            EXPECT_EQ(pull.first->rarity, Rarity::Normal);
            total += pull.second;
        }
        EXPECT_EQ(total, 7) << "seed " << seed;
        EXPECT_GE(pulls.front().second, 5) << "the first draw holds 1 + 4 extra copies";
    }
    (void)n1;
}

TEST_F(CollectionData, TheSameSeedGivesTheSamePulls) {
    for (int id = 1; id <= 6; ++id) Card(id, id <= 3 ? Rarity::Normal : Rarity::Rare);
    CollectionPack pack;
    pack.fixedRarities = {{Rarity::Rare, 1}};
    pack.rarityRates = {{Rarity::Normal, 3, 1}, {Rarity::Rare, 1, 2}};
    engine::Random a(99), b(99);
    std::vector<std::vector<CollectionPack::Pull>> runs;
    for (int i = 0; i < 5; ++i) {
        const auto first = pack.PullCollections(list, a);
        EXPECT_EQ(first, pack.PullCollections(list, b));
        runs.push_back(first);
    }
    bool varied = false;
    for (const auto& run : runs) varied = varied || run != runs.front();
    EXPECT_TRUE(varied) << "successive openings draw afresh";
}

}  // namespace
}  // namespace game
