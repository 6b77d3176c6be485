/*
 * Relays pointer events from a control to the scroll view named by scrollRect. Forward is the
 * single exit for them, and with no view set the event goes nowhere. The dragging flag is kept
 * here and is independent of that.
 */
#include "game/ui/PassDragToScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void PassDragToScrollRect::Reset() {
    scrollRect.reset();
    // The search starts at the parent, so a scroll view on this same object is not picked; with
    // none above, the reference stays empty.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (auto* view = t->gameObject().GetComponent<engine::ScrollRect>()) {
            scrollRect.reset(view);
            return;
        }
}

void PassDragToScrollRect::Forward(engine::EventTriggerType type, engine::PointerEventData& e) {
    if (engine::ScrollRect* view = scrollRect.get()) engine::EventSystem::Execute(&view->gameObject(), type, e);
}

void PassDragToScrollRect::OnPointerDown(engine::PointerEventData& e) {
    // Cleared only by the next press, so Dragging still answers true during the release that ends
    // a drag.
    dragging = false;
    if (forwardPointerDownUp) Forward(engine::EventTriggerType::PointerDown, e);
}

void PassDragToScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    dragging = true;
    Forward(engine::EventTriggerType::BeginDrag, e);
}

void PassDragToScrollRect::OnDrag(engine::PointerEventData& e) { Forward(engine::EventTriggerType::Drag, e); }

void PassDragToScrollRect::OnEndDrag(engine::PointerEventData& e) { Forward(engine::EventTriggerType::EndDrag, e); }

void PassDragToScrollRect::OnPointerUp(engine::PointerEventData& e) {
    if (forwardPointerDownUp) Forward(engine::EventTriggerType::PointerUp, e);
}

ZX_REGISTER(PassDragToScrollRect, ZX_BASES(engine::Behaviour), scrollRect, forwardPointerDownUp);

}  // namespace game
