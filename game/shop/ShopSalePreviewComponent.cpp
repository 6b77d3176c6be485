/*
 * Registers the sale pop-up component and its nested list record with the type registry, leaving
 * out the record's condition, which is made from triggerID at set-up.
 */
#include "game/shop/ShopSalePreviewComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/shop/ShopItem.h"

namespace game {

// The nested type's registry name is passed as a string.
ZX_REGISTER_AS(ShopSalePreviewComponent::SaleItems, "ShopSalePreviewComponent.SaleItems", ZX_NO_BASES, triggerID,
               items);
ZX_REGISTER(ShopSalePreviewComponent, ZX_BASES(game::IComponent), saleItemsList, canvas, canvasGroup,
            popupRectTransform, closeButtons, itemBgImage, itemIconImage, itemTitleText, itemDiscountPercentText,
            itemOriginalPriceText, itemPriceText, itemBuyButton);

}  // namespace game
