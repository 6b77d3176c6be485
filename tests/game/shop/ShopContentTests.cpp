/*
 * Loads the real shop content from the source tree and checks that its parts fit together, so a
 * mistake in the data fails here and not in the running shop. The first test walks the entry list
 * once, checks each entry against the display data and the product catalogue, and collects class
 * names that are compared with the expected sets after the loop. The second looks at the
 * categories and runs the display condition of the no-ads category against a small event bus.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "game/framework/GameEvent.h"
#include "game/shop/IAPItem.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopDisplayData.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductInteract.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopProductView.h"
#include "game/shop/ShopReward.h"

namespace shoptest {
namespace {

// Gives the registered name of the object's actual class. typeid looks at the object only if T has
// a virtual function; otherwise it would name T itself. A null pointer becomes "none", which the
// sets below treat as a kind of its own.
template <class T>
std::string ClassOf(const T* held) {
    if (!held) return "none";
    const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(typeid(*held)));
    return info ? info->name : "unregistered";
}

class ShopContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
        engine::Content::Reset();
    }
    void TearDown() override { engine::Content::Reset(); }
    // As a member it is built before SetUp and destroyed after TearDown, so both Content::Reset
    // calls run while it exists.
    engine::Runtime runtime;
};

TEST_F(ShopContentTest, TheShippedEntriesCoverEveryKindAndSellCatalogueProducts) {
    const auto& list = engine::Content::Load<game::ShopItemList>("shop/ShopItemList");
    const auto& display = engine::Content::Load<game::ShopDisplayData>("shop/ShopDisplayData");
    const auto& catalogue = engine::Content::Load<game::IAPItemList>("iap/IAPItemList");
    std::set<std::string> products, prices, rewards, interactions, conditions;
    for (const game::ShopItem* entry : list.ShopItems()) {
        ASSERT_NE(entry, nullptr);
        SCOPED_TRACE(entry->uniqueId);
        EXPECT_NE(display.Find(entry->Category()), nullptr) << "an entry nobody would see";
        game::AShopProduct* product = entry->ShopProduct().item.get();
        ASSERT_NE(product, nullptr);
        ASSERT_NE(product->ProductViewPrefab(), nullptr);
        products.insert(ClassOf(product));
        prices.insert(ClassOf(entry->ShopProductPrice().item.get()));
        interactions.insert(ClassOf(entry->ProductInteract().item.get()));
        rewards.insert(ClassOf(entry->ShopReward()));
        conditions.insert(ClassOf(entry->DisableCondition().item.get()));
        // Looks one level into a merge, so a kind used just inside a merge still counts as
        // covered; merges within merges are not opened.
        if (auto* merge = dynamic_cast<game::MergeCondition*>(entry->DisableCondition().item.get()))
            for (const auto& c : merge->conditions) conditions.insert(ClassOf(c.item.get()));
        // Each product kind is shown by the view it expects.
        const std::string view = ClassOf(product->ProductViewPrefab());
        const std::string kind = ClassOf(product);
        // The rule is the kind's name plus "View", such as FixedProduct with FixedProductView. The
        // two pairs below are the exceptions, where the plain and the text kind share one view.
        std::string expected = kind + "View";
        if (kind == "SaleProduct" || kind == "SaleTextProduct") expected = "SaleProductView";
        if (kind == "DefaultProduct" || kind == "DefaultTextProduct") expected = "DefaultProductView";
        EXPECT_EQ(view, expected);
        // A store-priced entry sells a product of the catalogue; a sale compares with one.
        game::IAPItem* sold = nullptr;
        if (auto* iap = dynamic_cast<game::IAPPrice*>(entry->ShopProductPrice().item.get())) sold = iap->IAPData();
        // This interaction buys directly, so the entry must also carry a store price for the same
        // product; otherwise the player would see one product's price and buy another.
        if (auto* buy = dynamic_cast<game::IAPInteract*>(entry->ProductInteract().item.get())) {
            ASSERT_NE(sold, nullptr);
            EXPECT_EQ(buy->ProductId(), sold->ProductId());
        }
        game::IAPItem* found = nullptr;
        if (sold) {
            EXPECT_TRUE(catalogue.TryGet(sold->ProductId(), found)) << sold->ProductId();
        }
        // The cast picks out products that also implement the timed sale interface. They need a
        // regular product to compare with and a duration above 0, or the sale would have no time
        // to run.
        if (auto* sale = dynamic_cast<game::ITimedSaleProduct*>(product)) {
            ASSERT_NE(sale->OriginalIAPItem(), nullptr);
            EXPECT_TRUE(catalogue.TryGet(sale->OriginalIAPItem()->ProductId(), found));
            EXPECT_GT(sale->SaleDurationInMinutes(), 0);
        }
    }
    // Compared as whole sets, so a kind that disappears from the content fails as much as a new
    // one that is not listed here. "none" among the rewards stands for entries without a reward of
    // their own.
    EXPECT_EQ(products, (std::set<std::string>{"DefaultProduct", "DefaultTextProduct", "FixedProduct",
                                               "RewardTextProduct", "SaleFixedProduct", "SaleProduct",
                                               "SaleTextProduct"}));
    EXPECT_EQ(prices, (std::set<std::string>{"AdRewardPrice", "IAPPrice", "ResItemPrice"}));
    EXPECT_EQ(rewards, (std::set<std::string>{"none", "Reward_ApplyBuff", "Reward_CalculatedMoney",
                                              "Reward_CollectionPack", "Reward_ResItem", "Reward_ResItems"}));
    EXPECT_EQ(interactions, (std::set<std::string>{"IAPInteract", "OpenShopPurchasePopup"}));
    // Checks presence alone, since entries may have no condition or one of another kind.
    for (const char* kind : {"AnotherProductActive", "SomeProductActive", "NoActiveTimeSale", "IAPAbilityCondition",
                             "MergeCondition"})
        EXPECT_EQ(conditions.count(kind), 1u) << kind;
}

TEST_F(ShopContentTest, FiveCategoriesAndNoAdsHidesOnceBoughtForGood) {
    const auto& display = engine::Content::Load<game::ShopDisplayData>("shop/ShopDisplayData");
    ASSERT_NE(display.ShopCategoryViewPrefab(), nullptr);
    std::set<game::ShopCategory> categories;
    for (const auto& data : display.DisplayDataList()) {
        categories.insert(data.category);
        EXPECT_NE(data.displayPrefab.get(), nullptr) << data.categoryName;
        EXPECT_FALSE(data.categoryName.empty());
    }
    using C = game::ShopCategory;
    EXPECT_EQ(categories, (std::set<C>{C::NoAds, C::Pack, C::CardPack, C::Diamond, C::Money}));
    game::AShopCategoryDisplayCondition* noAds = display.Find(C::NoAds)->DisplayCondition();
    ASSERT_NE(noAds, nullptr);
    bool eternal = false, active = false;
    game::GameEvent bus;
    // Both queries say yes to NoAds and to no other id, so a condition set up with a different
    // grant would stay false to the end.
    bus.GetIsIAPGrantActive = [&active](game::IAPGrantID id) { return active && id == game::IAPGrantID::NoAds; };
    bus.GetIsIAPGrantEternalActive = [&eternal](game::IAPGrantID id) { return eternal && id == game::IAPGrantID::NoAds; };
    EXPECT_FALSE(noAds->IsSatisfied(&bus));
    // A running but not eternal grant must not hide the category, or a player with a day pass
    // could not buy the permanent one.
    active = true;
    EXPECT_FALSE(noAds->IsSatisfied(&bus)) << "a day without ads still shows the category";
    eternal = true;
    EXPECT_TRUE(noAds->IsSatisfied(&bus));
}

}  // namespace
}  // namespace shoptest
