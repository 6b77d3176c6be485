#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// A full-screen overlay that fades the screen to its colour (alpha 1) and back. A fade keeps on
// from the alpha it finds, over the whole period.
class FadeLayer : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void ForceOverlay();
    // Routines for the caller to run (StartCoroutine or a wait on them).
    engine::Routine FadeOut(float period);
    engine::Routine FadeIn(float period);

private:
    engine::Routine FadeTo(float target, float period);
};

}  // namespace game
