#pragma once
#include <functional>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResCount.h"
#include "game/save/VehicleType.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class EventTrigger;
class Image;
class Text;
}  // namespace engine

namespace game {

// The refuel prompt of a locked vehicle: counts down to the full tank and offers a refill for a
// rewarded advertisement or for items.
struct VehicleFuelPromptUIComponent : IComponent {
    enum class ShowState { Hidden = 0, Showing = 1, Hiding = 2 };
    static constexpr const char* Parameter_Show = "boo_show";

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    std::vector<engine::Ref<engine::EventTrigger>> hideButtons;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> timerFillBar;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Button> payButton;
    engine::Ref<engine::Text> payPriceText;
    // Seconds.
    float hideDuration = 1.0f;
    std::vector<ResCount> refuelPrices;

    ShowState showState = ShowState::Hidden;
    int currentMaxCountdown = 0;
    // Seconds until the tank is full.
    int currentCountdown = 0;
    float currentCountdownTimer = 1.0f;
    float hideTimer = 0.0f;
    VehicleType currentVehicleType = VehicleType::None;
    std::function<void()> OnRefuel;

    void ResetRuntimeData();
};
ZX_ENUM_VALUES(VehicleFuelPromptUIComponent::ShowState, Hidden, Showing, Hiding);

}  // namespace game
