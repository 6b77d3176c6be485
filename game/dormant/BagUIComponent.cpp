/*
 * Registers the bag tile and the bag screen's record with their content fields; the record's
 * isShowing flag is left out, being run-time state.
 */
#include "game/dormant/BagUIComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dormant/BagItemPanel.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(BagItemPanel, ZX_BASES(engine::Behaviour), iconImage, countText);
ZX_REGISTER(BagUIComponent, ZX_BASES(game::IComponent), canvas, showButtons, hideButtons, panelAnimator,
            panelCanvasGroup, itemPanelPrefab, itemsParent, noneSprite, minItemPanelCount, excludedItems);
// Zero is a valid minimum: the screen then gets no empty tiles.
ZX_NON_NEGATIVE(BagUIComponent, minItemPanelCount);

}  // namespace game
