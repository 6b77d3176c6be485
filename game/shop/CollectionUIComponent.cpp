/*
 * Registers the fields of the collection screen's component, with the includes supplying the full
 * types that the header only declares.
 */
#include "game/shop/CollectionUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/resources/ResItem.h"
#include "game/shop/CollectionDetailUIPanel.h"
#include "game/shop/CollectionGridUIPanel.h"
#include "game/shop/CollectionNotEnoughPanel.h"
#include "game/shop/CollectionRarityDataList.h"

namespace game {

// `isShowing` and `playerCollector` are left out because they are run-time state, which the
// screen's system sets itself.
ZX_REGISTER(CollectionUIComponent, ZX_BASES(game::IComponent), canvas, canvasGroup, topPanel, closeButton, gridPanel,
            detailPanel, notEnoughPanel, collectionRarityDataList, defaultUpgradeResItem, defaultDiamondResItem);

}  // namespace game
