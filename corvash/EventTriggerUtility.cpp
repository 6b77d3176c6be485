/*
 * Connects actions without arguments to the pointer events of an image. Both public methods get
 * the trigger from TriggerOf, which reuses or adds the component, and pass each action to Append,
 * which wraps it in a listener that ignores the event data.
 */
#include "corvash/EventTriggerUtility.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace corvash {
namespace {

engine::EventTrigger& TriggerOf(engine::Image& image) {
    engine::GameObject& go = image.gameObject();
    if (auto* trigger = go.GetComponent<engine::EventTrigger>()) return *trigger;
    return go.AddComponent<engine::EventTrigger>();
}

void Append(engine::EventTrigger& trigger, std::function<void()> onEvent, engine::EventTriggerType type) {
    // The action is moved into the lambda, so it lives as long as the listener does and not just
    // for this call.
    trigger.Add(type).callback.AddListener([action = std::move(onEvent)](engine::PointerEventData&) {
        // Calling an empty std::function throws, and AddEventTrigger passes its action on without
        // testing it.
        if (action) action();
    });
}

}  // namespace

void EventTriggerUtility::AddEventTrigger(engine::Image& image, std::function<void()> onEvent,
                                          engine::EventTriggerType type) {
    Append(TriggerOf(image), std::move(onEvent), type);
}

void EventTriggerUtility::AddEventTriggers(engine::Image& image, std::function<void()> onEnter,
                                           std::function<void()> onExit, std::function<void()> onDown,
                                           std::function<void()> onUp, std::function<void()> onClick) {
    // Fetched once and before the actions are tested, so an object without a trigger gains one
    // even if all five actions are empty.
    engine::EventTrigger& trigger = TriggerOf(image);
    using Type = engine::EventTriggerType;
    if (onEnter) Append(trigger, std::move(onEnter), Type::PointerEnter);
    if (onExit) Append(trigger, std::move(onExit), Type::PointerExit);
    if (onDown) Append(trigger, std::move(onDown), Type::PointerDown);
    if (onUp) Append(trigger, std::move(onUp), Type::PointerUp);
    if (onClick) Append(trigger, std::move(onClick), Type::PointerClick);
}

}  // namespace corvash
