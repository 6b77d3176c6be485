/*
 * Repeatedly slides an image away from its resting place and sets its opacity from a curve while
 * the component is enabled. Play starts the coroutine; each round captures the rest pose, applies
 * offsets from it frame by frame, puts it back and waits. The rest colour and position are shared
 * by all these steps, so a capture must happen only while the image is at rest, not in mid-sweep.
 * Disabling stops the coroutine and restores the pose.
 */
#include "game/shop/ShopProductViewHighlightEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Pairs the anchored x and y with the local z, the same mix SetAnchoredPosition3D writes, so a
// captured pose can be put back as it was.
engine::Vector3 AnchoredPosition3D(engine::Image& image) {
    engine::GameObject& go = image.gameObject();
    if (auto* rt = go.GetComponent<engine::RectTransform>()) {
        rt->Sync();
        return engine::Vector3(rt->anchoredPosition.x, rt->anchoredPosition.y, go.transform().localPosition().z);
    }
    return go.transform().localPosition();
}

void SetAnchoredPosition3D(engine::Image& image, const engine::Vector3& p) {
    engine::GameObject& go = image.gameObject();
    engine::Transform& t = go.transform();
    if (auto* rt = go.GetComponent<engine::RectTransform>()) {
        rt->anchoredPosition = engine::Vector2(p.x, p.y);
        rt->Sync();
        // Read only after Sync, so that writing z back carries the current x and y and not those
        // from before the move.
        engine::Vector3 lp = t.localPosition();
        if (lp.z != p.z) {
            lp.z = p.z;
            t.set_localPosition(lp);
        }
        return;
    }
    t.set_localPosition(p);
}

}  // namespace

void ShopProductViewHighlightEffect::OnEnable() {
    // Has to be set before Play, since Loop awaits it. A loopInterval changed while running takes
    // effect at the next enable.
    waitForLoopInterval = engine::WaitForSeconds{loopInterval};
    Play();
}

void ShopProductViewHighlightEffect::OnDisable() { StopAndRestore(); }

void ShopProductViewHighlightEffect::Play() {
    if (!isActiveAndEnabled() || !highlightImage) return;
    // Restoring comes before capturing; otherwise a restart in mid-sweep would take the shifted,
    // faded image as its rest pose.
    StopAndRestore();
    CaptureRest();
    highlightRoutine = StartCoroutine(Loop());
}

void ShopProductViewHighlightEffect::StopAndRestore() {
    if (highlightRoutine) StopCoroutine(highlightRoutine);
    highlightRoutine = engine::RoutineHandle();
    RestoreRest();
}

void ShopProductViewHighlightEffect::CaptureRest() {
    engine::Image* image = highlightImage.get();
    if (!image) return;
    baseColor = image->color;
    restAnchoredPosition3D = AnchoredPosition3D(*image);
    hasRest_ = true;
}

void ShopProductViewHighlightEffect::RestoreRest() {
    engine::Image* image = highlightImage.get();
    // Before the first capture there is no pose to put back, and hasRest_ keeps unset values off
    // the image.
    if (!image || !hasRest_) return;
    image->color = baseColor;
    SetAnchoredPosition3D(*image, restAnchoredPosition3D);
}

// Places the image for progress t from 0 to 1, measured from the rest pose so that errors do not
// add up over frames. Direction (3, 4, 0) with distance 100 at t = 0.5 gives an offset of (30, 40,
// 0).
void ShopProductViewHighlightEffect::ApplySweep(float t) {
    engine::Image* image = highlightImage.get();
    if (!image) return;
    engine::Vector3 direction = moveDirection;
    const float length = direction.magnitude();
    // A zero direction falls back to moving along +x. A tiny non-zero one gives no movement, only
    // the opacity change, instead of being divided by a near-zero length.
    if (length == 0.0f)
        direction = engine::Vector3(1.0f, 0.0f, 0.0f);
    else if (length < 1e-5f)
        direction = engine::Vector3::zero();
    else
        direction = direction / length;
    SetAnchoredPosition3D(*image, restAnchoredPosition3D + direction * (distance * t));
    engine::Color c = baseColor;
    // The curve value replaces the rest alpha and is not multiplied by it.
    c.a = std::clamp(opacityCurve.Evaluate(t), 0.0f, 1.0f);
    image->color = c;
}

engine::Routine ShopProductViewHighlightEffect::Loop() {
    // Applies once, before the first sweep: a delay of 1 and a randomness of 0.5 wait between 1
    // and 1.5 seconds. A negative sum counts as no wait.
    float firstWait = delay;
    if (randomness > 0.0f) firstWait += engine::Random::Range(0.0f, randomness);
    firstWait = std::max(firstWait, 0.0f);
    if (firstWait > 0.0f) co_await engine::WaitForSecondsRealtime{firstWait};
    for (;;) {
        // Captured anew each round, so a colour or position set during the interval becomes the
        // new rest pose.
        CaptureRest();
        float elapsed = 0.0f;
        while (elapsed < duration) {
            // Time is added before drawing, so with a duration of 0.5 and frames of 0.1 seconds
            // the first step shows t = 0.2. The final step is clamped to 1.
            elapsed += engine::Time::unscaledDeltaTime();
            ApplySweep(duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f);
            co_await engine::NextFrame{};
        }
        ApplySweep(1.0f);
        // No frame passes between the end pose and this, so the image spends the interval at rest.
        RestoreRest();
        co_await waitForLoopInterval;
    }
}

ZX_REGISTER(ShopProductViewHighlightEffect, ZX_BASES(engine::Behaviour), highlightImage, moveDirection, distance,
            duration, opacityCurve, delay, randomness, loopInterval);

}  // namespace game
