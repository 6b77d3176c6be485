#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"
#include "game/framework/InvokerEvents.h"
#include "game/ui/YouGetShowParameters.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// The reward dialog on its canvas: every Get button takes the reward shown.
struct YouGetUIComponent : IComponent {
    static constexpr const char* Parameter_Show = "boo_show";
    // Seconds from Get to the canvas going off.
    static constexpr float HIDE_DELAY = 1.5f;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Button>> getButtons;
    std::vector<engine::Ref<engine::Text>> titleTexts;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;

    std::shared_ptr<DelayedEvent> handleHideUI;
    // The reward of the request on screen; none once taken.
    std::function<void()> onApplyRewards;
    // Whether a request is on screen and not taken yet.
    bool isWaitingForGet = false;
    // Requests that arrived while one was on screen, in arrival order.
    std::deque<YouGetShowParameters> queuedRequests;
};

}  // namespace game
