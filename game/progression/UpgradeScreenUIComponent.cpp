/*
 * Registers the upgrade screen component and its button entry with the type registry.
 */
#include "game/progression/UpgradeScreenUIComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/progression/Upgrade.h"
#include "game/progression/UpgradeScreenButton.h"

namespace game {

// The holder and runtime pointers are not listed, because the screen system fills them in for the
// buttons it keeps at StartGame.
ZX_REGISTER_AS(UpgradeScreenUIComponent::UpgradeButtonRuntime, "UpgradeScreenUIComponent.UpgradeButtonRuntime",
               ZX_NO_BASES, button, upgrade);
ZX_REGISTER(UpgradeScreenUIComponent, ZX_BASES(game::IComponent), canvas, initialActiveMode, upgradeScreenUIID,
            hideButtons, upgradeButtons, animator, canvasGroup, levelUpPanelAnimator, tutorialCanvasGroup,
            onShownEditorEvent, onHiddenEditorEvent);

}  // namespace game
