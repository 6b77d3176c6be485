#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class ScrollRect;
}

namespace game {

// Sits on a control inside a scroll view and passes its drags on to the view, so a drag that
// starts on the control scrolls; `Dragging` tells the control that its release is no tap.
class PassDragToScrollRect : public engine::Behaviour,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler {
public:
    PassDragToScrollRect() = default;
    PassDragToScrollRect(const PassDragToScrollRect& other)
        : engine::Behaviour(other), scrollRect(other.scrollRect), forwardPointerDownUp(other.forwardPointerDownUp) {}

    engine::Ref<engine::ScrollRect> scrollRect;
    bool forwardPointerDownUp = true;

    bool Dragging() const { return dragging; }
    void SetScrollRect(engine::ScrollRect* view) { scrollRect.reset(view); }
    // The editor's reset: the nearest scroll view among the parents.
    void Reset();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void Forward(engine::EventTriggerType type, engine::PointerEventData& e);
    bool dragging = false;
};

}  // namespace game
