/*
 * Registers the shop screen's component with the type registry, under its IComponent base and with
 * the listed fields; isShowing is not among them, and ShopUISystem sets it to false when it takes
 * the component over.
 */
#include "game/shop/ShopUIComponent.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/resources/ResItem.h"
#include "game/shop/ShopDisplayData.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/ShopUIBackgroundAnimator.h"

namespace game {

ZX_REGISTER(ShopUIComponent, ZX_BASES(game::IComponent), shopDisplayParent, shopDisplayData, shopItemList,
            defaultShopPopup, resItemData, resCountText, canvas, canvasGroup, topPanel, contentPanel, closeButton,
            backgroundAnimator, OfflineBlockPrefab);

}  // namespace game
