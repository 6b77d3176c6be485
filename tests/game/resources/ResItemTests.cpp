/*
 * Checks the item data helpers without engine or systems: price text, item properties, count lists
 * and lookup by id. Items are compared by address throughout, while saved records name them by id,
 * and the item list translates between the two. The tests therefore keep the items in a local
 * object that outlives the lists pointing at them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/resources/ResCountUtility.h"
#include "game/resources/ResItem.h"

namespace {

using game::ResCount;
using game::ResItem;

// The rock has no sprite name on purpose, so its counts print as a bare number without a tag.
struct Items {
    ResItem coin, gem, rock;
    game::ResMeta weight, other;
    Items() {
        coin.id = "money";
        coin.spriteAssetName = "coin";
        gem.id = "diamond";
        gem.spriteAssetName = "gem";
        rock.id = "rock";
    }
    // Appends a record and does not replace one with the same key.
    void AddInt(ResItem& item, game::ResMeta* key, int value) {
        auto m = std::make_unique<game::ResMetaInt>();
        m->resMeta = key;
        m->value = value;
        item.resMetas.emplace_back(std::move(m));
    }
};

TEST(ResPriceText, JoinsCountsAfterTheirInlineSprites) {
    Items it;
    struct Case {
        std::vector<ResCount> counts;
        std::string plain;
        std::string shortened;
    };
    // Shortening begins at 1000: 999 stays as it is, 1000 becomes 1K and 1500 becomes 1.5K.
    // Entries are separated by one space, with none at the ends.
    const std::vector<Case> cases{
        {{}, "", ""},
        {{{&it.rock, 7}}, "7", "7"},
        {{{&it.coin, 5}, {&it.rock, 2}}, "<sprite name=\"coin\">5 2", "<sprite name=\"coin\">5 2"},
        {{{&it.coin, 1500}, {&it.gem, 2000000}},
         "<sprite name=\"coin\">1500 <sprite name=\"gem\">2000000",
         "<sprite name=\"coin\">1.5K <sprite name=\"gem\">2M"},
        {{{&it.rock, 1000}, {&it.coin, 999}}, "1000 <sprite name=\"coin\">999", "1K <sprite name=\"coin\">999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::ResCountUtility::ToJoinedString(c.counts), c.plain);
        EXPECT_EQ(game::ResCountUtility::ToJoinedStringAndShorten(c.counts), c.shortened);
    }
    EXPECT_EQ(it.coin.SpriteText(), "<sprite name=\"coin\">");
}

TEST(ResItemProperties, AnAuthoredZeroReadsAsAbsentAndWorthIsByItemIdentity) {
    Items it;
    it.AddInt(it.rock, &it.weight, 0);
    it.AddInt(it.gem, &it.weight, 3);
    it.gem.resMetas.emplace_back();  // an empty slot is passed over
    // Starts at -1 so the check below can tell that a failed lookup still writes 0.
    int value = -1;
    EXPECT_EQ(it.rock.GetResMetaInt(&it.weight), 0);
    EXPECT_FALSE(it.rock.TryGetResMetaInt(&it.weight, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(it.gem.TryGetResMetaInt(&it.weight, value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(it.gem.GetResMetaInt(&it.other), 0);

    it.gem.resValues.emplace_back(&it.coin, 12);
    EXPECT_EQ(it.gem.GetResValue(&it.coin), 12);
    EXPECT_EQ(it.gem.GetResValue(&it.rock), 0);
    // Same id as the coin but another object, so the worth stored for the coin is not found.
    ResItem sameId;
    sameId.id = "money";
    EXPECT_EQ(it.gem.GetResValue(&sameId), 0);
}

TEST(ResCountLists, MergeConvertAndResolveSavedIds) {
    Items it;
    // The two coin entries merge at the place of the first one: 2 + 3 = 5, ahead of the rock.
    const std::vector<ResCount> joined =
        game::ResCountUtility::JoinSameItems({{&it.coin, 2}, {&it.rock, 1}, {&it.coin, 3}});
    EXPECT_EQ(joined, (std::vector<ResCount>{{&it.coin, 5}, {&it.rock, 1}}));
    EXPECT_EQ(game::ResCountUtility::Multiply(joined, 3), (std::vector<ResCount>{{&it.coin, 15}, {&it.rock, 3}}));
    EXPECT_EQ(game::ResCountUtility::SumCount(joined), 6);

    game::ResItemList list;
    list.resItems = {&it.coin, &it.gem};
    // "lost" is not in the list and is dropped. The repeated "money" tells the two conversions
    // apart: the list keeps both entries.
    const std::vector<game::SaveData::ResCountData> records{{"money", 2}, {"lost", 9}, {"money", 5}, {"diamond", 1}};
    EXPECT_EQ(game::ResCountUtility::GetResCountList(records, list),
              (std::vector<ResCount>{{&it.coin, 2}, {&it.coin, 5}, {&it.gem, 1}}));
    const game::ResDictionary dict = game::ResDictionaryUtility::GetDictionary(records, list);
    ASSERT_EQ(dict.size(), 2u);
    // In the dictionary the later record replaces the earlier one, so money is 5 and not 7, and
    // the sum with the diamond is 6.
    EXPECT_EQ(*dict.Find(&it.coin), 5);
    EXPECT_EQ(game::ResDictionaryUtility::SumCount(dict), 6);
    const auto back = game::ResCountDataUtility::GetResCountDataList(dict);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].ID(), "money");
    EXPECT_EQ(back[1].Count(), 1);
}

TEST(ResItemListLookup, KeepsTheFirstMapUntilCleared) {
    Items it;
    game::ResItemList list;
    list.resItems = {&it.coin};
    ResItem* found = nullptr;
    EXPECT_TRUE(list.TryGet("money", found));
    EXPECT_EQ(found, &it.coin);
    // The id map was built by the lookup above, so an item added now stays unknown until the map
    // is cleared.
    list.resItems.push_back(&it.rock);
    EXPECT_FALSE(list.Has("rock"));
    list.ClearDictionary();
    EXPECT_TRUE(list.TryGet("rock", found));
    EXPECT_EQ(found, &it.rock);
    // A miss also resets the output, which still held the rock from the lookup before.
    EXPECT_FALSE(list.TryGet("nothing", found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace
