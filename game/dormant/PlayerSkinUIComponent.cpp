/*
 * Registers the fields of the skin panel and its buttons with the type registry. The panel's two
 * runtime lists, currentSkinButtons and newUnlockedSkinIDs, are left out because they are filled
 * during play and reset at set-up.
 */
#include "game/dormant/PlayerSkinUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dormant/PlayerSkin.h"
#include "game/dormant/PlayerSkinButton.h"

namespace game {

ZX_REGISTER(PlayerSkinButton, ZX_BASES(engine::Behaviour), iconCanvasGroup, button, iconImage, lockImage, redBadge,
            selectedEffects);
ZX_REGISTER(PlayerSkinUIComponent, ZX_BASES(game::IComponent), skinList, canvas, showButton, showButtonRedBadge,
            inGameSkinIconImage, panelCanvasGroup, animator, hideButtons, skinPreviewImage, infoPanel, hpText,
            attackText, lockedDescText, skinButtonPrefab, skinButtonsParent);

}  // namespace game
