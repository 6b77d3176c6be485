#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The swipe hint. Its animator's bool "boo_show" drives the show and hide animations.
class SwipeToMoveCanvas : public engine::Behaviour {
public:
    // Seconds of game time between HideUI and the hint's destruction, for the hide animation.
    static constexpr float HIDE_DURATION = 2.0f;
    static const int show_parameter;

    // The animator of this object, taken when it wakes.
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void ShowUI();
    // Starts the hide animation and destroys the hint's object once it has played.
    void HideUI();
};

}  // namespace game
