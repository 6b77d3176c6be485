/*
 * Moves the content by changing its anchoredPosition and measures the result in the viewport's
 * local space. Drags and inertial glides both go through MoveClamped(), which applies a delta,
 * reads the normalized position and lets SetAxis() pull back an overshoot. LateUpdate() turns drag
 * movement into a velocity and spends that velocity after release. Bounds() underlies all
 * measurements and fails when content or a view rectangle is absent, in which case positions read
 * zero.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace engine {

const RectTransform* ScrollRect::View() const {
    if (viewport) return viewport.get();
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentRect, Rect& viewRect) const {
    const RectTransform* view = View();
    if (!content || !view) return false;
    viewRect = view->rect();
    std::array<Vector3, 4> corners;
    // This call also syncs the content's RectTransform parents, so a viewport among them is up to
    // date before its matrix is read.
    content->GetWorldCorners(corners);
    const Matrix4x4 toView = view->transform().worldToLocalMatrix();
    // All four corners are converted because scaling or rotation between the two spaces can change
    // which one is the extreme.
    Vector3 lo = toView.MultiplyPoint3x4(corners[0]), hi = lo;
    for (const auto& c : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(c);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    contentRect = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return Vector2::zero();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float cMin = axis == 0 ? c.xMin() : c.yMin(), vMin = axis == 0 ? v.xMin() : v.yMin();
        const float extra = (axis == 0 ? c.width - v.width : c.height - v.height);
        // Example: content 500 wide in a view of 200 leaves extra 300; a content edge 90 left of
        // the view's edge reads 0.3.
        out[axis] = extra > 0.0f ? (vMin - cMin) / extra : 0.0f;
    }
    return out;
}

// Ends any glide and restarts the movement measurement, so the first velocity sample covers this
// drag alone.
void ScrollRect::OnBeginDrag(PointerEventData&) {
    StopMovement();
    dragging_ = true;
    if (content) prevPosition_ = content->anchoredPosition;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    // An axis without room to scroll does not move.
    const bool moveX = horizontal && c.width > v.width, moveY = vertical && c.height > v.height;
    const Vector3 world(moveX ? e.delta.x : 0.0f, moveY ? e.delta.y : 0.0f, 0.0f);
    const Transform* parent = content->transform().parent();
    // The pointer delta is treated as a world vector, while anchoredPosition is in the units of
    // the content's parent.
    const Vector3 local = parent ? parent->worldToLocalMatrix().MultiplyVector(world) : world;
    MoveClamped(Vector2(local.x, local.y));
}

// Requires content to be set. The move is made first and corrected after: a position of 1.2 is set
// back to 1 and that axis is reported as held.
std::array<bool, 2> ScrollRect::MoveClamped(Vector2 delta) {
    content->anchoredPosition += delta;
    const Vector2 p = normalizedPosition();
    const Vector2 kept(Mathf::Clamp01(p.x), Mathf::Clamp01(p.y));
    const std::array<bool, 2> held{kept.x != p.x, kept.y != p.y};
    if (held[0]) SetAxis(0, kept.x);
    if (held[1]) SetAxis(1, kept.y);
    onValueChanged.Invoke(normalizedPosition());
    return held;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // A zero time step would divide by zero in the velocity below.
    if (!content || dt <= 0.0f) return;
    if (dragging_) {
        if (inertia) {
            const Vector2 moved = (content->anchoredPosition - prevPosition_) / dt;
            // At 0.02 s a frame closes 0.2 of the gap; from 0.1 s on it takes the new speed
            // outright.
            velocity = Vector2::Lerp(velocity, moved, Mathf::Clamp01(dt * 10.0f));
        }
    } else if (velocity != Vector2::zero()) {
        if (!inertia) {
            StopMovement();
        } else {
            // The power makes the decay independent of frame rate: with rate 0.135, two steps of
            // 0.5 s keep about 0.367 each, together 0.135.
            const float keep = std::pow(decelerationRate, dt);
            for (int axis = 0; axis < 2; ++axis) {
                velocity[axis] *= keep;
                // Exponential decay would creep on for a long time, so slow axes are cut to zero.
                if (std::fabs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
            }
            if (velocity != Vector2::zero()) {
                const std::array<bool, 2> held = MoveClamped(velocity * dt);
                for (int axis = 0; axis < 2; ++axis)
                    if (held[axis]) velocity[axis] = 0.0f;
            }
        }
    }
    // Updated in every frame that gets this far, dragging or not, so the next sample spans one
    // frame.
    prevPosition_ = content->anchoredPosition;
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

// Finds where the content's low edge must be and shifts it there: view edge 0, extra 300 and value
// 0.5 put it at -150. The value is not clamped here.
void ScrollRect::SetAxis(int axis, float value) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    const float cMin = axis == 0 ? c.xMin() : c.yMin(), vMin = axis == 0 ? v.xMin() : v.yMin();
    const float extra = axis == 0 ? c.width - v.width : c.height - v.height;
    if (extra <= 0.0f) return;
    const float wantedMin = vMin - value * extra;
    const float shiftView = wantedMin - cMin;
    // Already in place, so no event is raised.
    if (shiftView == 0.0f) return;
    // The shift is in viewport units; the content moves in its parent's units.
    const RectTransform* view = View();
    Vector3 shift = Vector3::zero();
    shift[axis] = shiftView;
    const Vector3 world = view->transform().TransformVector(shift);
    const Transform* parent = content->transform().parent();
    const Vector3 local = parent ? parent->worldToLocalMatrix().MultiplyVector(world) : world;
    content->anchoredPosition += Vector2(local.x, local.y);
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
