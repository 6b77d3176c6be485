/*
 * Returns the refuel prompt to its hidden state with no refill callback and registers its
 * serialized fields.
 */
#include "game/machines/VehicleFuelPromptUIComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/resources/ResItem.h"

namespace game {

void VehicleFuelPromptUIComponent::ResetRuntimeData() {
    OnRefuel = nullptr;
    showState = ShowState::Hidden;
    currentMaxCountdown = 0;
    currentCountdown = 0;
    // One second, the step in which the countdown runs.
    currentCountdownTimer = 1.0f;
    // Loaded with the whole hide time, which is how long the canvas stays enabled after a hide
    // begins.
    hideTimer = hideDuration;
}

ZX_REGISTER(VehicleFuelPromptUIComponent, ZX_BASES(game::IComponent), canvas, panelAnimator, panelCanvasGroup,
            hideButtons, iconImage, timerFillBar, timerText, adsButton, payButton, payPriceText, hideDuration,
            refuelPrices);
ZX_NON_NEGATIVE(VehicleFuelPromptUIComponent, hideDuration);

}  // namespace game
