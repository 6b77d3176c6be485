/*
 * Switches an area's ground between polluted and clean by showing or hiding one object and scaling
 * another along two curves. The instant calls jump to an end state, while Unpollute grows the
 * clean ground over duration seconds and then settles through UnpolluteInstantly. The highlight is
 * a separate looping routine that pulses the sprite's alpha until Unhighlight stops it.
 */
#include "game/world/pollution/PollutionAreaVisual.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void PollutionAreaVisual::ScaleUnpollutedLand(float s) {
    if (engine::GameObject* land = unpollutedLand.get()) {
        const float xz = landScaleXZCurve.Evaluate(s);
        land->transform().set_localScale({xz, landScaleYCurve.Evaluate(s), xz});
    }
}

void PollutionAreaVisual::PolluteInstantly() {
    if (engine::GameObject* land = pollutedLand.get()) land->SetActive(true);
    ScaleUnpollutedLand(0.0f);
}

void PollutionAreaVisual::UnpolluteInstantly() {
    if (engine::GameObject* land = pollutedLand.get()) land->SetActive(false);
    ScaleUnpollutedLand(1.0f);
}

void PollutionAreaVisual::Unpollute() { StartCoroutine(UnpolluteRoutine()); }

engine::Routine PollutionAreaVisual::UnpolluteRoutine() {
    float time = 0.0f;
    while (time < duration) {
        time += engine::Time::deltaTime();
        // May pass 1 on the last step; the curves hold their end values.
        ScaleUnpollutedLand(time / duration);
        co_await engine::NextFrame{};
    }
    // Hides the polluted ground and evaluates the curves at exactly 1. A duration of 0 skips the
    // loop and comes straight here, so time is not divided by zero.
    UnpolluteInstantly();
}

void PollutionAreaVisual::Highlight() {
    if (!highlightSR) return;
    corHighlight = corvash::CoroutineUtility::RestartCoroutine(*this, HighlightRoutine(), corHighlight);
}

void PollutionAreaVisual::Unhighlight() {
    if (!highlightSR) return;
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, corHighlight);
    corHighlight = {};
    // The stopped routine leaves the alpha of its last pulse behind, so it is cleared here.
    highlightSR->color.a = 0.0f;
}

engine::Routine PollutionAreaVisual::HighlightRoutine() {
    float time = 0.0f;
    for (;;) {
        time += engine::Time::deltaTime();
        if (time > highlightPulseDuration) time = 0.0f;
        if (engine::SpriteRenderer* sr = highlightSR.get()) sr->color.a = highlightPulseCurve.Evaluate(time / highlightPulseDuration);
        co_await engine::NextFrame{};
    }
}

ZX_REGISTER(PollutionAreaVisual, ZX_BASES(engine::Behaviour), pollutedLand, unpollutedLand, duration,
            landScaleXZCurve, landScaleYCurve, highlightSR, highlightPulseDuration, highlightPulseCurve);
ZX_NON_NEGATIVE(PollutionAreaVisual, duration, highlightPulseDuration);

}  // namespace game
