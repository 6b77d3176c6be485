#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* pointerPress = nullptr;       // the object that took the press
    GameObject* pointerCurrentRaycast = nullptr;  // the topmost graphic's object under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
};

// Pointer handlers, found on the pressed graphic's object or the nearest ancestor whose enabled
// behaviour implements them; every enabled behaviour on that object implementing the handler gets
// the event, in component order (a button and a press animation on the same object both hear it).
class PointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
protected:
    ~PointerDownHandler() = default;
};
class PointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
protected:
    ~PointerUpHandler() = default;
};
class PointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
protected:
    ~PointerClickHandler() = default;
};
class BeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
protected:
    ~BeginDragHandler() = default;
};
class DragHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
protected:
    ~DragHandler() = default;
};
class EndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
protected:
    ~EndDragHandler() = default;
};

enum class EventTriggerType {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, Drop = 6,
    Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11, InitializePotentialDrag = 12,
    BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16
};

// Callbacks per pointer event type. Like any handler it takes the events of its object, so it
// also stops them from reaching handlers above it.
class EventTrigger final : public Behaviour,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) : Behaviour(other) {}

    struct Entry {
        EventTriggerType eventID;
        UIEvent<void(PointerEventData&)> callback;
    };
    // Entries keep their addresses (a list of boxes), so callbacks can be added to one later.
    std::vector<std::unique_ptr<Entry>> triggers;

    Entry& Add(EventTriggerType type);

    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

private:
    void Raise(EventTriggerType type, PointerEventData& e);
};

// The single pointer of the UI, in screen pixels. A press goes to the topmost raycast target
// under the point: canvases by sorting order, then elements later in the hierarchy above earlier
// ones. Only enabled graphics with raycastTarget on enabled canvases count, minus those under a
// canvas group that does not block raycasts. A click follows when the pointer is released over
// the object that took the press and the pointer did not start a drag.
class EventSystem {
public:
    static void PointerDown(Vector2 screenPosition);
    static void PointerMove(Vector2 screenPosition);
    static void PointerUp(Vector2 screenPosition);

    // Sends the event to every active and enabled handler of that type on `target` itself (not its
    // parents), as a control passing a pointer event on to another object does. True when one took it.
    static bool Execute(GameObject* target, EventTriggerType type, PointerEventData& e);

    // The topmost raycast target at the point, or null.
    static Graphic* Raycast(Vector2 screenPosition);
    // Whether the last pointer position is over a raycast target.
    static bool IsPointerOverGameObject();
    static bool isPressed();
    // Pixels the pointer moves from the press before a drag begins.
    static float pixelDragThreshold();
    static void set_pixelDragThreshold(float pixels);
    // Forgets the pointer (a new run).
    static void Reset();
};

}  // namespace engine
