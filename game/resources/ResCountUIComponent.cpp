/*
 * Registers the HUD block's authored references and layout settings; the camera, player, panel
 * list, starting bar width and height increment are left out because ResCountUISystem fills them
 * at run time.
 */
#include "game/resources/ResCountUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EntityComponent.h"
#include "game/resources/ResItem.h"
#include "game/ui/InfoBubblePanel.h"
#include "game/ui/ScaleBounceAnimation.h"

namespace game {

ZX_REGISTER(ResCountUIComponent, ZX_BASES(game::IComponent), resCountPanelPrefab, resCountPanelParent,
            resCountPanelGrandParentRT, maxPanelCount, resCountPanelPosMode, resCountPanelFollowPlayerOffset,
            resCountPanelFollowPlayerSpeed, diamondResItem, diamondResPanelRT, diamondResPanelEC, mainResItem,
            mainResPanelRT, mainResPanelEC, flyingIconTargetPos, firstResPanelPos, secondResPanelPos,
            thirdResPanelPos, maxText, maxTextScaleBounceAnimation, fillBarOutline, fillBar,
            fillBarScaleBounceAnimation, infoBubbleUI);
// ResCountUISystem also clamps this at 0 before it converts the limit to an unsigned size.
ZX_NON_NEGATIVE(ResCountUIComponent, maxPanelCount);

}  // namespace game
