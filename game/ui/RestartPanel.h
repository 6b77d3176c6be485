#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

// The restart panel: its hide buttons and the button that reloads the game.
class RestartPanel : public engine::Behaviour {
public:
    RestartPanel() = default;
    RestartPanel(const RestartPanel&) = default;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Button>> hideButtons;
    engine::Ref<engine::Button> restartButton;

    engine::Animator* Animator() const { return animator.get(); }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
    const std::vector<engine::Ref<engine::Button>>& HideButtons() const { return hideButtons; }
    engine::Button* RestartButton() const { return restartButton.get(); }
};

}  // namespace game
