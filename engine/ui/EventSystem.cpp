/*
 * Turns pointer positions into press, drag and click events on UI objects. PointerDown casts to
 * the topmost graphic and stores the press and drag owners in one shared Pointer; PointerMove and
 * PointerUp work from those owners until the release clears them. An owner is found by walking up
 * from an object, and the event then goes to the handlers on that owner. A release runs in a fixed
 * order: final move, pointer up, click, end of drag.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Pointer state kept between calls. The owners are held as Refs and tested again before use, since
// handlers run in between and may change the scene.
struct Pointer {
    PointerEventData data;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    bool pressed = false;
    Vector2 last;
    // False until the first press or move; until then the delta is zero and the pointer is over
    // nothing.
    bool hasLast = false;
    float threshold = 10.0f;
};
Pointer& P() {
    static Pointer p;
    return p;
}

// The handling object of an event: the first object from `go` up whose active and enabled
// behaviours include one implementing H. Every such behaviour on that object takes the event.
template <class H>
H* FindHandler(GameObject* go, GameObject** owner) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        for (const auto& c : o.components()) {
            // IsBehaviour must come first, as it is what makes the static_cast valid.
            if (!c->IsBehaviour() || !static_cast<Behaviour&>(*c).isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) {
                if (owner) *owner = &o;
                return h;
            }
        }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

// Calls every active and enabled H on `target` in component order. A handler may add components
// or deactivate the object; the walk reads the list by index and re-checks each behaviour.
template <class H, class F>
bool Dispatch(GameObject* target, F&& call) {
    if (!target) return false;
    Ref<GameObject> alive(target);
    bool any = false;
    // `alive` leads the condition so that target is not read once the Ref has become null.
    for (std::size_t i = 0; alive && i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (!c->IsBehaviour() || !static_cast<Behaviour&>(*c).isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            any = true;
            call(*h);
        }
    }
    return any;
}

// Dispatch to the handling object found from `go` up.
template <class H, class F>
bool Bubble(GameObject* go, GameObject** owner, F&& call) {
    GameObject* found = nullptr;
    // Only the owner is used here; Dispatch then walks that object's components from the start to
    // reach each handler on it.
    FindHandler<H>(go, &found);
    if (owner) *owner = found;
    return found && Dispatch<H>(found, std::forward<F>(call));
}

// Sibling indices from the root down: a later path draws above an earlier one, a child above
// its parent.
void PathOf(const Transform& t, std::vector<int>& out) {
    out.clear();
    for (const Transform* p = &t; p; p = p->parent()) out.push_back(p->GetSiblingIndex());
    std::reverse(out.begin(), out.end());
}

}  // namespace

void EventTrigger::Raise(EventTriggerType type, PointerEventData& e) {
    // The size is read again on each pass and entries are boxed, so a callback may add entries; a
    // new one of the same type is raised in this same pass.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i] && triggers[i]->eventID == type) triggers[i]->callback.Invoke(e);
}

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type) {
    // Adds a new entry even if one for this type exists; both are then raised, in the order added.
    triggers.push_back(std::make_unique<Entry>());
    triggers.back()->eventID = type;
    return *triggers.back();
}

Graphic* EventSystem::Raycast(Vector2 screenPosition) {
    Graphic* best = nullptr;
    int bestOrder = 0;
    std::vector<int> bestPath, path;
    for (Graphic* g : Graphic::enabledGraphics()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        Canvas* canvas = g->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        const RectTransform* rt = g->rectTransform();
        if (!rt || !rt->WorldRect().Contains(screenPosition)) continue;
        if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
        const int order = canvas->effectiveSortingOrder();
        PathOf(g->transform(), path);
        // Sorting order decides first, then the paths compare element by element: {0, 2} beats {0,
        // 1, 5}, which beats its own parent {0, 1} because a prefix counts as smaller.
        if (!best || order > bestOrder || (order == bestOrder && path > bestPath)) {
            best = g;
            bestOrder = order;
            bestPath.swap(path);
        }
    }
    return best;
}

void EventSystem::PointerDown(Vector2 screenPosition) {
    Pointer& p = P();
    p.last = screenPosition;
    p.hasLast = true;
    // Starts from fresh data so that no drag or click state of an earlier press carries over.
    p.data = PointerEventData{};
    p.data.position = p.data.pressPosition = screenPosition;
    p.data.eligibleForClick = true;
    p.pressed = true;
    Graphic* hit = Raycast(screenPosition);
    GameObject* current = hit ? &hit->gameObject() : nullptr;
    p.data.pointerCurrentRaycast = current;

    GameObject* owner = nullptr;
    GameObject* dragOwner = nullptr;
    // The drag owner is looked up separately from the press owner, so a child can take the press
    // while an ancestor takes the drag.
    FindHandler<DragHandler>(current, &dragOwner);
    p.drag.reset(dragOwner);
    if (FindHandler<PointerDownHandler>(current, &owner)) {
        p.press.reset(owner);
        p.data.pointerPress = owner;
        Dispatch<PointerDownHandler>(owner, [&](PointerDownHandler& h) { h.OnPointerDown(p.data); });
    } else {
        // Without a down handler, the nearest click handler's object owns the press, so an object
        // that only handles clicks can still be clicked. If there is neither, owner becomes null.
        FindHandler<PointerClickHandler>(current, &owner);
        p.press.reset(owner);
        p.data.pointerPress = owner;
    }
}

void EventSystem::PointerMove(Vector2 screenPosition) {
    Pointer& p = P();
    p.data.delta = p.hasLast ? screenPosition - p.last : Vector2::zero();
    p.last = screenPosition;
    p.hasLast = true;
    p.data.position = screenPosition;
    // Without a drag owner the click stays eligible however far the pointer travels, provided it
    // is released over the pressed object.
    if (!p.pressed || !p.drag) return;
    if (!p.data.dragging) {
        // Measured from the press position, so small steps add up. With the threshold at 10, a
        // distance of 9 does nothing, while exactly 10 begins the drag and also sends its first
        // OnDrag below.
        if (Vector2::Distance(screenPosition, p.data.pressPosition) < p.threshold) return;
        p.data.dragging = true;
        p.data.eligibleForClick = false;
        Bubble<BeginDragHandler>(p.drag.get(), nullptr, [&](BeginDragHandler& h) { h.OnBeginDrag(p.data); });
    }
    // Tested again because a begin handler may have cleared the drag owner.
    if (p.drag) Bubble<DragHandler>(p.drag.get(), nullptr, [&](DragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::PointerUp(Vector2 screenPosition) {
    Pointer& p = P();
    if (!p.pressed) return;
    // Handles the release point as a last move: a press at (0, 0) released at (20, 0) with no move
    // between still begins a drag, and so is no click.
    PointerMove(screenPosition);
    // Cleared before the up handlers run, so they see isPressed() as false.
    p.pressed = false;
    GameObject* pressed = p.press.get();
    p.data.pointerPress = pressed;
    if (pressed) Bubble<PointerUpHandler>(pressed, nullptr, [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });

    // Cast only after the up handlers, which may have changed what lies under the pointer; the
    // press owner is read again below for the same reason.
    Graphic* hit = Raycast(screenPosition);
    GameObject* current = hit ? &hit->gameObject() : nullptr;
    p.data.pointerCurrentRaycast = current;
    GameObject* clickOwner = nullptr;
    PointerClickHandler* click = FindHandler<PointerClickHandler>(current, &clickOwner);
    pressed = p.press.get();
    // Both owners must be the same object. If a child took the press through a down handler and
    // only its parent handles clicks, no click is sent.
    if (click && pressed && clickOwner == pressed && p.data.eligibleForClick)
        Dispatch<PointerClickHandler>(clickOwner, [&](PointerClickHandler& h) { h.OnPointerClick(p.data); });

    if (p.data.dragging && p.drag)
        Bubble<EndDragHandler>(p.drag.get(), nullptr, [&](EndDragHandler& h) { h.OnEndDrag(p.data); });
    p.data.dragging = false;
    p.press.reset();
    p.drag.reset();
}

bool EventSystem::Execute(GameObject* target, EventTriggerType type, PointerEventData& e) {
    switch (type) {
        case EventTriggerType::PointerDown:
            return Dispatch<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
        case EventTriggerType::PointerUp:
            return Dispatch<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        case EventTriggerType::PointerClick:
            return Dispatch<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
        case EventTriggerType::BeginDrag:
            return Dispatch<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
        case EventTriggerType::Drag:
            return Dispatch<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(e); });
        case EventTriggerType::EndDrag:
            return Dispatch<EndDragHandler>(target, [&](EndDragHandler& h) { h.OnEndDrag(e); });
        // The remaining event types have no handler class here, so nothing takes them.
        default:
            return false;
    }
}

// Casts afresh on each call, so the answer follows changes in the UI even when the pointer rests.
bool EventSystem::IsPointerOverGameObject() { return P().hasLast && Raycast(P().last) != nullptr; }

bool EventSystem::isPressed() { return P().pressed; }

float EventSystem::pixelDragThreshold() { return P().threshold; }

// At zero, any move during a press begins a drag, even one that covers no distance.
void EventSystem::set_pixelDragThreshold(float pixels) { P().threshold = pixels; }

void EventSystem::Reset() {
    // The threshold is a setting and survives; a press or drag in progress is dropped without up
    // or end events.
    const float threshold = P().threshold;
    P() = Pointer{};
    P().threshold = threshold;
}

}  // namespace engine
