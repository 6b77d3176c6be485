#pragma once
#include <functional>

#include "engine/ui/EventSystem.h"

namespace engine {
class Image;
}

namespace corvash {

// Attaches plain actions to pointer events of an image, through the event-trigger behaviour of
// its object (added when the object has none). The pointer event data is not passed on.
class EventTriggerUtility {
public:
    // Appends one entry of `type`, also when the behaviour already has entries of that type.
    static void AddEventTrigger(engine::Image& image, std::function<void()> onEvent, engine::EventTriggerType type);
    // One entry for each action that is set, in the order enter, exit, down, up, click.
    static void AddEventTriggers(engine::Image& image, std::function<void()> onEnter, std::function<void()> onExit,
                                 std::function<void()> onDown, std::function<void()> onUp,
                                 std::function<void()> onClick);
};

}  // namespace corvash
