/*
 * Looks up how a shop category is presented and gives access to the header template and to the
 * condition that can hide the category.
 */
#include "game/shop/ShopDisplayData.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/ShopConditions.h"

namespace game {

// Defaulted here rather than in the header, which only forward-declares the condition type held by
// displayCondition; ShopConditions.h makes it complete.
ShopDisplayData::DisplayData::DisplayData() = default;
ShopDisplayData::DisplayData::DisplayData(const DisplayData& other) = default;
ShopDisplayData::DisplayData& ShopDisplayData::DisplayData::operator=(const DisplayData& other) = default;
ShopDisplayData::DisplayData::~DisplayData() = default;

AShopCategoryDisplayCondition* ShopDisplayData::DisplayData::DisplayCondition() const {
    // Null when no condition is selected, so callers must check before asking it.
    return displayCondition.item.get();
}

engine::GameObject* ShopDisplayData::ShopCategoryViewPrefab() const { return shopCategoryViewPrefab.get(); }

const ShopDisplayData::DisplayData* ShopDisplayData::Find(ShopCategory category) const {
    // The first match wins. The pointer refers into displayDataList and is valid only until that
    // list changes.
    for (const DisplayData& data : displayDataList)
        if (data.category == category) return &data;
    return nullptr;
}

ZX_REGISTER_AS(ShopDisplayData::CustomCategoryDisplayData, "ShopDisplayData.CustomCategoryDisplayData", ZX_NO_BASES,
               displayPrefab);
ZX_REGISTER_AS(ShopDisplayData::DisplayData, "ShopDisplayData.DisplayData", ZX_NO_BASES, category, categoryName,
               categoryOrder, displayPrefab, color, displayCondition, customCategoryDisplayDataList);
ZX_REGISTER(ShopDisplayData, ZX_BASES(engine::Asset), shopCategoryViewPrefab, displayDataList);

}  // namespace game
