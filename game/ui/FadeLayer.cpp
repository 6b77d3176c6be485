/*
 * Fades by moving the canvas group's alpha in a straight line, one step per frame, from its
 * current value to 1 or 0. The object is active while it covers the screen and is switched off
 * once a fade to 0 completes.
 */
#include "game/ui/FadeLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"

namespace game {

void FadeLayer::ForceOverlay() {
    gameObject().SetActive(true);
    if (auto* g = canvasGroup.get()) g->alpha = 1.0f;
}

engine::Routine FadeLayer::FadeOut(float period) { return FadeTo(1.0f, period); }

engine::Routine FadeLayer::FadeIn(float period) { return FadeTo(0.0f, period); }

engine::Routine FadeLayer::FadeTo(float target, float period) {
    engine::Ref<FadeLayer> self(this);
    if (target > 0.0f) gameObject().SetActive(true);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    const float a0 = group ? group->alpha : 0.0f;
    for (float t = 0.0f; t <= period;) {
        t += engine::Time::deltaTime();
        if (!group) co_return;
        // From alpha 0.5 to 1 over 2 seconds, t = 1 gives 0.75. A period of 0 takes the full step
        // at once, without dividing by zero.
        group->alpha = a0 + (target - a0) * engine::Mathf::Clamp01(period > 0.0f ? t / period : 1.0f);
        co_await engine::NextFrame{};
    }
    if (group) group->alpha = target;
    // The object may have been destroyed during the waits, so it is checked before being switched
    // off.
    if (target <= 0.0f && self) gameObject().SetActive(false);
}

ZX_REGISTER(FadeLayer, ZX_BASES(engine::Behaviour), canvasGroup);

}  // namespace game
