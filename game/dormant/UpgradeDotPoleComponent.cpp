/*
 * Clears the rows of an upgrade pole and registers the pole with its two row types.
 */
#include "game/dormant/UpgradeDotPoleComponent.h"

#include "corvash/ComponentUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/framework/InvokerEvents.h"

namespace game {

void UpgradeDotPoleComponent::ResetRuntimeData() {
    // Only the children go; both parents stay for the next rows, and an unset parent is skipped.
    if (descParent) corvash::ComponentUtility::DestroyChildren(descParent->transform());
    if (resCountParent) corvash::ComponentUtility::DestroyChildren(resCountParent->transform());
}

ZX_REGISTER(UpgradeDotPole_Desc_Panel, ZX_BASES(engine::Behaviour), descText);
ZX_REGISTER(UpgradeDotPole_ResCount_Panel, ZX_BASES(engine::Behaviour), iconImage, countText);
// targetPos and handleOnHidden are left out: they belong to one showing of the pole.
ZX_REGISTER(UpgradeDotPoleComponent, ZX_BASES(game::IComponent), animator, canvasGroup, levelText, iconImage, descParent,
            descPanelPrefab, upgradeButton, resCountParent, resCountPanelPrefab);

}  // namespace game
