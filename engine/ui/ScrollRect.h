#pragma once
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
class ScrollRect final : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other)
        : Behaviour(other),
          content(other.content),
          viewport(other.viewport),
          horizontal(other.horizontal),
          vertical(other.vertical),
          inertia(other.inertia) {}

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    Vector2 velocity;
    UIEvent<void(Vector2)> onValueChanged;

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float x) { SetAxis(0, x); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float y) { SetAxis(1, y); }
    void StopMovement() { velocity = Vector2::zero(); }

    void OnBeginDrag(PointerEventData&) override { StopMovement(); }
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}

private:
    const RectTransform* View() const;
    // Content and viewport bounds in the viewport's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
    void SetAxis(int axis, float value);
};

}  // namespace engine
