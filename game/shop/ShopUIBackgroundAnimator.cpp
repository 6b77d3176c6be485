/*
 * Turns the scroll view's vertical velocity into a damped stretch of this object, and the
 * content's displacement into parallax for a background and two star layers. OnEnable records the
 * rest poses, LateUpdate measures every frame from them, and OnDisable writes them back. For each
 * layer LateUpdate calls UpdateLayer, which eases the layer's parent, spins its stars and hands
 * them to WrapStar. Delta time is unscaled, so the motion does not depend on the game's time
 * scale.
 */
#include "game/shop/ShopUIBackgroundAnimator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

// A segment taller than the allowed span can throw a star from one side to the other without
// landing inside; the cap ends that loop.
constexpr int kMaxWrapSteps = 64;

// Share of the remaining distance to cover this frame. The exponential makes two half-length
// frames cover as much as one full frame. Rate 16 at 1/60 s gives 1 - exp(-0.267), about 0.23. The
// clamp turns a negative rate into no movement.
float Smoothing(float rate, float dt) { return std::clamp(1.0f - std::exp(-rate * dt), 0.0f, 1.0f); }

// Looks at all four corners because a rotated rectangle can have any of them lowest or highest;
// the middle of the span remains the rectangle's centre.
void VerticalWorldSpan(const engine::RectTransform& rt, float& lower, float& upper) {
    std::array<engine::Vector3, 4> corners;
    rt.GetWorldCorners(corners);
    lower = upper = corners[0].y;
    for (const engine::Vector3& c : corners) {
        lower = std::min(lower, c.y);
        upper = std::max(upper, c.y);
    }
}

}  // namespace

void ShopUIBackgroundAnimator::OnEnable() {
    initialLocalScale = transform().localScale();
    stretch = 0.0f;
    // Forgetting the speeds makes each star draw a new one after every enable.
    backgroundStarRotationSpeed.clear();
    foregroundStarRotationSpeed.clear();
    engine::ScrollRect* scroll = scrollRect.get();
    if (engine::RectTransform* content = scroll ? scroll->content.get() : nullptr) {
        const float half = content->rect().height * 0.5f;
        initialContentAnchored = content->anchoredPosition;
        // Displacement is measured from this clamped value: with a height of 2000 and y at -1500
        // the base is -1000, so the first delta is already -500.
        initialContentAnchored.y = std::clamp(initialContentAnchored.y, -half, half);
    }
    if (engine::RectTransform* bg = affectedBG.get()) {
        bg->anchoredPosition = engine::Vector2::zero();
        initialAffectedAnchored = bg->anchoredPosition;
    }
    if (engine::RectTransform* p = backgroundStars.parent.get())
        backgroundStarsInitialAnchored = backgroundStarsSmoothedAnchored = p->anchoredPosition;
    if (engine::RectTransform* p = foregroundStars.parent.get())
        foregroundStarsInitialAnchored = foregroundStarsSmoothedAnchored = p->anchoredPosition;
}

void ShopUIBackgroundAnimator::OnDisable() {
    stretch = 0.0f;
    // The next OnEnable takes the current scale and positions as its base, so leaving them
    // displaced here would add the offset again with each showing.
    transform().set_localScale(initialLocalScale);
    if (engine::RectTransform* bg = affectedBG.get()) bg->anchoredPosition = initialAffectedAnchored;
    if (engine::RectTransform* p = backgroundStars.parent.get()) p->anchoredPosition = backgroundStarsInitialAnchored;
    if (engine::RectTransform* p = foregroundStars.parent.get()) p->anchoredPosition = foregroundStarsInitialAnchored;
}

void ShopUIBackgroundAnimator::LateUpdate() {
    const float dt = engine::Time::unscaledDeltaTime();
    engine::ScrollRect* scroll = scrollRect.get();
    float v = scroll ? scroll->velocity.y : 0.0f;
    if (std::fabs(v) < velocityDeadZone) v = 0.0f;
    // With the defaults, velocity 400 gives 0.14, 1000 is cut to 0.18 and -1000 to -0.12. The
    // clamp needs -maxShrink to be no greater than maxStretch.
    const float target = std::clamp(velocityToStretch * v, -maxShrink, maxStretch);
    stretch += (target - stretch) * Smoothing(smooth, dt);
    transform().set_localScale(engine::Vector3(initialLocalScale.x,
                                               std::max(initialLocalScale.y * (1.0f + stretch), 0.01f),
                                               initialLocalScale.z));

    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    // Total displacement since enabling, not this frame's step, so rounding does not build up in
    // the positions.
    const engine::Vector2 delta = content->anchoredPosition - initialContentAnchored;
    if (engine::RectTransform* bg = affectedBG.get()) bg->anchoredPosition = initialAffectedAnchored + delta * syncRatio;
    UpdateLayer(backgroundStars, backgroundStarsInitialAnchored, backgroundStarsSmoothedAnchored,
                backgroundStarRotationSpeed, delta, dt);
    UpdateLayer(foregroundStars, foregroundStarsInitialAnchored, foregroundStarsSmoothedAnchored,
                foregroundStarRotationSpeed, delta, dt);
}

// Falls back to the scroll view's own rectangle last; a null result makes UpdateLayer skip
// wrapping.
const engine::RectTransform* ShopUIBackgroundAnimator::Viewport(const StarScrollLayer& layer) const {
    if (const engine::RectTransform* v = layer.wrapViewport.get()) return v;
    const engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return nullptr;
    if (const engine::RectTransform* v = scroll->viewport.get()) return v;
    return scroll->gameObject().GetComponent<engine::RectTransform>();
}

void ShopUIBackgroundAnimator::UpdateLayer(StarScrollLayer& layer, const engine::Vector2& initial,
                                           engine::Vector2& smoothed, std::unordered_map<int, float>& speeds,
                                           const engine::Vector2& delta, float dt) {
    engine::RectTransform* parent = layer.parent.get();
    if (!parent) return;
    smoothed += (initial + delta * layer.syncRatio - smoothed) * Smoothing(layer.inertia, dt);
    parent->anchoredPosition = smoothed;

    const bool spin = std::fabs(layer.rotationSpeed) > 1e-6f || std::fabs(layer.rotationRandomness) > 1e-6f;
    const engine::RectTransform* viewport = layer.wrapSegmentHeight > 0.001f ? Viewport(layer) : nullptr;
    if (!spin && !viewport) return;
    engine::Transform& stars = parent->transform();
    for (int i = 0; i < stars.childCount(); ++i) {
        engine::Transform& star = stars.GetChild(i);
        if (spin) {
            // Inserts only for a star not seen since enabling, so the random part is drawn once.
            // Speed 30 with randomness 10 lands between 20 and 40.
            auto [it, isNew] = speeds.try_emplace(star.gameObject().GetInstanceID(), layer.rotationSpeed);
            if (isNew && layer.rotationRandomness > 0.0f)
                it->second += engine::Random::Range(-layer.rotationRandomness, layer.rotationRandomness);
            if (std::fabs(it->second) >= 1e-6f) {
                engine::Vector3 e = star.localEulerAngles();
                e.z += it->second * dt;
                star.set_localEulerAngles(e);
            }
        }
        if (viewport)
            if (auto* rt = star.gameObject().GetComponent<engine::RectTransform>())
                WrapStar(*rt, *viewport, layer.wrapSegmentHeight, layer.wrapMargin);
    }
}

void ShopUIBackgroundAnimator::WrapStar(engine::RectTransform& star, const engine::RectTransform& viewport,
                                        float segmentHeight, float margin) {
    // Converts world units to the parent's local units: under a parent scaled by 2, a 900-unit
    // segment is 450 in anchored position. A scale near zero keeps 1 to avoid the division.
    float k = 1.0f;
    if (engine::Transform* p = star.transform().parent()) {
        const float sy = p->lossyScale().y;
        if (std::fabs(sy) > 1e-4f) k = 1.0f / sy;
    }
    float viewLower = 0.0f;
    float viewUpper = 0.0f;
    VerticalWorldSpan(viewport, viewLower, viewUpper);
    const float top = viewUpper + margin;
    const float bottom = viewLower - margin;
    for (int step = 0; step < kMaxWrapSteps; ++step) {
        float lower = 0.0f;
        float upper = 0.0f;
        VerticalWorldSpan(star, lower, upper);
        const float centre = (lower + upper) * 0.5f;
        if (bottom <= centre && centre <= top) return;
        // With a span of -508 to 508 and a segment of 900, a star centred at 700 moves to -200.
        // The star is measured again on the next pass.
        star.anchoredPosition.y += centre > top ? -k * segmentHeight : k * segmentHeight;
    }
}

ZX_REGISTER_AS(ShopUIBackgroundAnimator::StarScrollLayer, "ShopUIBackgroundAnimator.StarScrollLayer", ZX_NO_BASES,
               parent, syncRatio, inertia, wrapViewport, wrapSegmentHeight, wrapMargin, rotationSpeed,
               rotationRandomness);
ZX_REGISTER(ShopUIBackgroundAnimator, ZX_BASES(engine::Behaviour), scrollRect, velocityToStretch, maxStretch,
            maxShrink, smooth, velocityDeadZone, affectedBG, syncRatio, backgroundStars, foregroundStars);

}  // namespace game
