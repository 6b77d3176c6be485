#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/IComponent.h"

namespace game {

class MapDatabase;

// The panel after a clear: stars, Next and Replay. Animator "int_state": 0 hidden, 1 shown,
// 2 completed (a button was pressed).
struct NextMapUIComponent : IComponent {
    // Seconds from a press to its action, so the press animation is seen.
    static constexpr float CLICK_ANIMATION_DELAY = 0.33f;

    MapDatabase* mapDatabase = nullptr;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    std::vector<engine::Ref<engine::Image>> starImages;
    engine::Sprite* starSprite = nullptr;
    engine::Sprite* starFadedSprite = nullptr;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> replayButton;
    // Seconds from showing to the success sound.
    float sfxSuccessDelay = 0.33f;

    bool isShowing = true;
    // A press has been accepted; later presses only repeat the completed state.
    bool isLoadingNextMap = false;

    void ResetRuntimeData() {
        isShowing = true;
        isLoadingNextMap = false;
    }
};

}  // namespace game
