#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/common/SelectableReference.h"
#include "game/shop/ShopCategory.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class ADisableCondition;
class AShopProduct;
class AShopProductInteract;
class AShopProductPrice;
class AShopReward;

// One shop entry: where it is listed, and its five parts (product, price, interaction, disable
// condition, reward). `uniqueId` keys its product view, its watched-advertisement counter and its
// timed sale in the save.
class ShopItem : public engine::Asset {
public:
    ShopItem();
    ShopItem(const ShopItem& other);
    ~ShopItem() override;

    ShopCategory category = ShopCategory::Pack;
    int categoryOrder = 0;
    std::string uniqueId;
    std::string displayName;
    engine::Sprite* icon = nullptr;
    engine::Color mainColor{1.0f, 0.9333334f, 0.5490196f, 1.0f};
    // The purchase pop-up template; none means the shop's default pop-up.
    engine::Ref<engine::GameObject> shopPopup;
    SelectableReference<AShopProduct> shopProduct;
    SelectableReference<AShopProductPrice> shopProductPrice;
    SelectableReference<AShopProductInteract> productInteract;
    // Empty: always shown.
    SelectableReference<ADisableCondition> disableCondition;
    // Empty: paying gives nothing more.
    SelectableReference<AShopReward> shopReward;

    ShopCategory Category() const { return category; }
    int CategoryOrder() const { return categoryOrder; }
    const std::string& UniqueId() const { return uniqueId; }
    const std::string& DisplayName() const { return displayName; }
    engine::Sprite* Icon() const { return icon; }
    const engine::Color& MainColor() const { return mainColor; }
    engine::GameObject* ShopPopup() const;
    const SelectableReference<AShopProduct>& ShopProduct() const { return shopProduct; }
    const SelectableReference<AShopProductPrice>& ShopProductPrice() const { return shopProductPrice; }
    const SelectableReference<AShopProductInteract>& ProductInteract() const { return productInteract; }
    const SelectableReference<ADisableCondition>& DisableCondition() const { return disableCondition; }
    AShopReward* ShopReward() const;
};

// Every shop entry. Two entries with one `uniqueId` would share a view, a counter and a sale, so
// such a list is refused when it is loaded.
class ShopItemList : public engine::Asset {
public:
    std::vector<ShopItem*> shopItems;

    const std::vector<ShopItem*>& ShopItems() const { return shopItems; }

    void OnLoaded() override;
    // The first id held by two entries, or empty when every id is unique (null entries are passed over).
    static std::string FindDuplicateId(const std::vector<ShopItem*>& items);
};

}  // namespace game
