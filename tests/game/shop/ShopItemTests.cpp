/*
 * Writes small shop assets as JSON into temporary content, loads them through the engine's content
 * loader and checks the typed objects that come out. WriteEntries supplies a full entry and a bare
 * one, and the first two tests add list files that refer to them; the third test writes display
 * data of its own. An asset's file has to be written before the load that reads it. Content that
 * breaks a rule must surface as engine::ContentError rather than as a half-filled object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/SystemLanguage.h"
#include "engine/scene/Content.h"
#include "game/shop/IAPItem.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopDisplayData.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductInteract.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopReward.h"
#include "support/TempContent.h"

namespace shoptest {
namespace {

// Two entries: one with every part filled, one with only the defaults.
void WriteEntries(const zx::test::TempContent& content) {
    // References name an asset by its path below assets, without the extension, so this file is
    // what "ui/icon" in the sale entry points to.
    content.Write("assets/ui/icon.json", R"({"type": "Sprite"})");
    content.Write("assets/iap/regular.json", R"({"type": "IAPItem", "productId": "zx_regular", "grants": []})");
    // Each replaceable part sits in an "item" wrapper whose "type" picks the class to create. The
    // last condition is a bare null, to see what becomes of an empty slot. The sale length of 30
    // differs from the default of 60, so a value that was never read would show.
    content.Write("assets/shop/sale.json", R"({
      "type": "ShopItem", "category": 1, "categoryOrder": 2, "uniqueId": "sale", "displayName": "No Ads Sale",
      "icon": {"$asset": "ui/icon"}, "mainColor": [0.5, 0.25, 1, 1],
      "shopProduct": {"item": {"type": "SaleTextProduct", "rewardText": "NO ADS", "saleDurationInMinutes": 30,
                               "originalIAPItem": {"$asset": "iap/regular"}}},
      "shopProductPrice": {"className": "AdRewardPrice", "item": {"type": "AdRewardPrice", "maxAdCount": 3,
                           "delayTime": {"hour": 1}}},
      "productInteract": {"item": {"type": "OpenShopPurchasePopup", "title": "SALE", "showInfoGroup": true}},
      "disableCondition": {"item": {"type": "MergeCondition", "mergeMode": 1, "conditions": [
          {"item": {"type": "NoActiveTimeSale"}},
          {"item": {"type": "AnotherProductActive", "targetProduct": {"$asset": "shop/plain"}}},
          null]}},
      "shopReward": {"item": {"type": "Reward_ResItems", "isShowYouGetUI": false, "increments": []}}})");
    // Only the id is given, so the other members show their defaults. The sale entry's
    // AnotherProductActive condition also refers to this asset.
    content.Write("assets/shop/plain.json", R"({"type": "ShopItem", "uniqueId": "plain"})");
}

TEST(ShopItemContent, EntriesLoadWithEveryPart) {
    zx::test::TempContent content;
    WriteEntries(content);
    // The order matters: the checks below take index 0 as the sale entry and index 1 as the plain
    // one.
    content.Write("assets/shop/items.json",
                  R"({"type": "ShopItemList", "shopItems": [{"$asset": "shop/sale"}, {"$asset": "shop/plain"}]})");
    const auto& list = engine::Content::Load<game::ShopItemList>("shop/items");
    ASSERT_EQ(list.ShopItems().size(), 2u);
    const game::ShopItem& sale = *list.ShopItems()[0];
    EXPECT_EQ(sale.Category(), game::ShopCategory::NoAds);
    EXPECT_EQ(sale.CategoryOrder(), 2);
    EXPECT_EQ(sale.DisplayName(), "No Ads Sale");
    EXPECT_NE(sale.Icon(), nullptr);
    EXPECT_EQ(sale.MainColor().g, 0.25f);
    // The cast gives null unless the JSON's type created exactly this class or one derived from
    // it, so the assertion after it tests the type choice and guards the reads that follow.
    auto* product = dynamic_cast<game::SaleTextProduct*>(sale.ShopProduct().item.get());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->SaleDurationInMinutes(), 30);
    EXPECT_EQ(product->OriginalIAPItem()->ProductId(), "zx_regular");
    auto* price = dynamic_cast<game::AdRewardPrice*>(sale.ShopProductPrice().item.get());
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->MaxAdCount(), 3);
    // The JSON gives the hour alone, so a delay can be written with just the units it needs.
    EXPECT_EQ(price->DelayTime().hour, 1);
    // The wrapper keeps className as text of its own, beside the object that "type" created.
    EXPECT_EQ(sale.ShopProductPrice().className, "AdRewardPrice");
    auto* interact = dynamic_cast<game::OpenShopPurchasePopup*>(sale.ProductInteract().item.get());
    ASSERT_NE(interact, nullptr);
    EXPECT_TRUE(interact->showInfoGroup);
    auto* merge = dynamic_cast<game::MergeCondition*>(sale.DisableCondition().item.get());
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(merge->conditions.size(), 3u);
    // A null condition keeps its place: the list still has three slots and the last one holds no
    // object. Code that walks the conditions has to expect this.
    EXPECT_EQ(merge->conditions[2].item.get(), nullptr);
    // Pointers are compared, not contents. The asset reached through the condition and the one
    // reached through the list must be one shared object.
    EXPECT_EQ(dynamic_cast<game::AnotherProductActive*>(merge->conditions[1].item.get())->targetProduct,
              list.ShopItems()[1]);
    ASSERT_NE(dynamic_cast<game::Reward_ResItems*>(sale.ShopReward()), nullptr);
    EXPECT_FALSE(sale.ShopReward()->isShowYouGetUI);

    // Defaults: the accent colour, no parts, no reward, a message for one that is added later.
    const game::ShopItem& plain = *list.ShopItems()[1];
    EXPECT_EQ(plain.MainColor().g, 0.9333334f);
    EXPECT_EQ(plain.ShopPopup(), nullptr);
    EXPECT_EQ(plain.ShopProduct().item.get(), nullptr);
    EXPECT_EQ(plain.ShopReward(), nullptr);
    EXPECT_EQ(game::Reward_ResItem().receiveMessage, "You got a reward!");
    // The same member read 30 for the sale entry above, where the content set it.
    EXPECT_EQ(game::SaleProduct().SaleDurationInMinutes(), 60);
}

// Ids must be unique within a list. Both the load of a list and the helper it can be checked with
// directly are covered here.
TEST(ShopItemContent, ADuplicateEntryIdIsRefusedNamingTheId) {
    zx::test::TempContent content;
    WriteEntries(content);
    // The twin has its own path and its own categoryOrder, so the shared uniqueId is the one thing
    // that can make it a duplicate.
    content.Write("assets/shop/twin.json", R"({"type": "ShopItem", "uniqueId": "plain", "categoryOrder": 9})");
    // The two equal ids stand first and last with another entry between them, so comparing
    // neighbours would not be enough to find them.
    content.Write("assets/shop/items.json", R"({"type": "ShopItemList", "shopItems": [
        {"$asset": "shop/plain"}, {"$asset": "shop/sale"}, {"$asset": "shop/twin"}]})");
    try {
        engine::Content::LoadAsset("shop/items");
        // Reached only if the load did not throw. ADD_FAILURE records the failure without
        // throwing, so the handler below is not entered by it.
        ADD_FAILURE() << "a list with two entries of one id loaded";
    } catch (const engine::ContentError& e) {
        // The message has to lead an editor of the content to the right place, so it must hold
        // both the list's file and the repeated id.
        EXPECT_NE(std::string(e.what()).find("shop/items.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("uniqueId \"plain\""), std::string::npos) << e.what();
    }
    // The same entry listed twice is a duplicate too; null entries are passed over.
    game::ShopItem a, b;
    a.uniqueId = "a";
    b.uniqueId = "b";
    // Two nulls are in the list on purpose: they must not count as duplicates of each other.
    EXPECT_EQ(game::ShopItemList::FindDuplicateId({&a, nullptr, &b, nullptr}), "");
    EXPECT_EQ(game::ShopItemList::FindDuplicateId({&a, &b, &a}), "a");
}

TEST(ShopItemContent, CategoriesLoadWithTheirConditionAndABadLanguageIsRefused) {
    zx::test::TempContent content;
    // Enum members are written as numbers: the checks below find category 1 as NoAds and 7 as
    // Money, activeType 1 as Eternal, and languages 22 and 23 as Japanese and Korean.
    content.Write("assets/shop/display.json", R"({"type": "ShopDisplayData", "displayDataList": [
        {"category": 1, "categoryName": "NO ADS", "categoryOrder": 0, "color": [1, 0, 0],
         "displayCondition": {"item": {"type": "IAPAbilityDisplayCondition", "grantIDs": [1], "activeType": 1}}},
        {"category": 7, "categoryName": "MONEY", "categoryOrder": 4,
         "displayCondition": {"item": {"type": "DisableTargetCountry", "targetCountryList": [22, 23]}},
         "customCategoryDisplayDataList": [{}]}]})");
    const auto& display = engine::Content::Load<game::ShopDisplayData>("shop/display");
    ASSERT_EQ(display.DisplayDataList().size(), 2u);
    EXPECT_EQ(display.Find(game::ShopCategory::NoAds)->categoryName, "NO ADS");
    // A category without an entry gives null, so callers have to check the result before using it.
    EXPECT_EQ(display.Find(game::ShopCategory::Hide), nullptr);
    auto* grants = dynamic_cast<game::IAPAbilityDisplayCondition*>(display.DisplayDataList()[0].DisplayCondition());
    ASSERT_NE(grants, nullptr);
    EXPECT_EQ(grants->activeType, game::IAPGrantActiveType::Eternal);
    auto* country = dynamic_cast<game::DisableTargetCountry*>(display.Find(game::ShopCategory::Money)->DisplayCondition());
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->targetCountryList,
              (std::vector<engine::SystemLanguage>{engine::SystemLanguage::Japanese, engine::SystemLanguage::Korean}));
    // The single custom entry was written as an empty object and still counts as an element.
    EXPECT_EQ(display.Find(game::ShopCategory::Money)->CustomCategoryDisplayDataList().size(), 1u);

    // Category 7 with the same condition type loaded above, so the language number 44 is what must
    // be refused. The bad value lies deep inside a nested part, and the whole asset still fails to
    // load.
    content.Write("assets/shop/bad.json", R"({"type": "ShopDisplayData", "displayDataList": [
        {"category": 7, "displayCondition": {"item": {"type": "DisableTargetCountry", "targetCountryList": [44]}}}]})");
    EXPECT_THROW(engine::Content::LoadAsset("shop/bad"), engine::ContentError);
    // An entry with nothing but an id loads in the tests above, so here the category number 12 is
    // the cause of the refusal.
    content.Write("assets/shop/hidden.json", R"({"type": "ShopItem", "uniqueId": "x", "category": 12})");
    EXPECT_THROW(engine::Content::LoadAsset("shop/hidden"), engine::ContentError);
}

}  // namespace
}  // namespace shoptest
