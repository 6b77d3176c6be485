#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/IComponent.h"

namespace game {

class UpdateEvent;

// The floating joystick. `panel` is the base placed at the touch point (its width sets the
// knob's radius); `pad` is the knob, a child of `panel` moved in its local space.
struct VirtualPadComponent : IComponent {
    static constexpr float SHOW_DURATION = 0.15f;  // seconds, of the show and of the hide

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::RectTransform> pad;
    // The panel's scale over normalised time 0..1 of the show; the hide plays it backwards.
    engine::AnimationCurve showCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    bool isShowing = false;
    // The running show or hide, so that the next one can cancel it.
    std::shared_ptr<UpdateEvent> handleShowEvent;

    void ResetRuntimeData() { isShowing = false; }
};

}  // namespace game
