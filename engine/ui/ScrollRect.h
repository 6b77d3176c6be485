#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Scrolls `content` inside `viewport` (its own rectangle when unset). The normalized position is
// 0 when the content's left (bottom) edge meets the viewport's and 1 when its right (top) edges
// do; along an axis where the content is not larger than the viewport it reads 0 and setting it
// does nothing. Setting it moves the content's anchoredPosition and raises onValueChanged.
// Dragging moves the content with the pointer along the enabled axes, kept inside [0, 1].
//
// `velocity` is the content's speed in its anchored units per second, worked out after every
// frame (LateUpdate, unscaled time). During a drag it follows the content's movement since the
// last frame, smoothed (each frame it closes 10 x the frame time of the gap, at most all of it).
// After the release, with
// `inertia`, the content glides on while the speed falls to `decelerationRate` of itself per
// second; it stops below 1 unit per second or where the content meets an edge. Without inertia
// it is 0 once the drag ends.
class ScrollRect final : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other)
        : Behaviour(other),
          content(other.content),
          viewport(other.viewport),
          horizontal(other.horizontal),
          vertical(other.vertical),
          inertia(other.inertia),
          decelerationRate(other.decelerationRate) {}

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;
    UIEvent<void(Vector2)> onValueChanged;

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float x) { SetAxis(0, x); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float y) { SetAxis(1, y); }
    void StopMovement() { velocity = Vector2::zero(); }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData&) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }
    void OnDisable() override;
    void LateUpdate() override;

private:
    const RectTransform* View() const;
    // Content and viewport bounds in the viewport's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
    void SetAxis(int axis, float value);
    // Moves the content by `delta` (in its parent's units) and keeps it inside [0, 1]; returns
    // which axes were held back by an edge.
    std::array<bool, 2> MoveClamped(Vector2 delta);

    bool dragging_ = false;
    Vector2 prevPosition_;
};

}  // namespace engine
