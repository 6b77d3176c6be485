/*
 * Holds the out-of-line parts of a shop entry and checks the entry list on loading, where OnLoaded
 * uses FindDuplicateId to refuse a repeated uniqueId.
 */
#include "game/shop/ShopItem.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductInteract.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopReward.h"

namespace game {

// Defaulted here because the header only forward-declares the types of the five parts; the
// includes above complete them.
ShopItem::ShopItem() = default;
ShopItem::ShopItem(const ShopItem& other) = default;
ShopItem::~ShopItem() = default;

engine::GameObject* ShopItem::ShopPopup() const { return shopPopup.get(); }

AShopReward* ShopItem::ShopReward() const { return shopReward.item.get(); }

std::string ShopItemList::FindDuplicateId(const std::vector<ShopItem*>& items) {
    // The views point into the items' own strings, which stay unchanged during the loop, so no id
    // is copied.
    std::set<std::string_view> seen;
    // Ids a, b, b, a give "b", whose repeat comes first. Listing the same entry twice also counts
    // as a duplicate.
    for (const ShopItem* item : items)
        if (item && !seen.insert(item->uniqueId).second) return item->uniqueId;
    return {};
}

void ShopItemList::OnLoaded() {
    const std::string duplicate = FindDuplicateId(shopItems);
    if (!duplicate.empty())
        throw engine::ContentError("assets/" + name() + ".json: shopItems: two entries have the uniqueId \"" +
                                   duplicate + "\"");
}

ZX_REGISTER(ShopItem, ZX_BASES(engine::Asset), category, categoryOrder, uniqueId, displayName, icon, mainColor,
            shopPopup, shopProduct, shopProductPrice, productInteract, disableCondition, shopReward);
ZX_REGISTER(ShopItemList, ZX_BASES(engine::Asset), shopItems);

}  // namespace game
