#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/framework/InvokerEvents.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

// Runs the deferred work of features without routines of their own, registered and cancelled
// through the bus.
class EventInvokerSystem : public AGameSystem, public IUpdateSystem {
public:
    using IEvent = ::game::InvokerEvent;
    using DelayedEvent = ::game::DelayedEvent;
    using UpdateEvent = ::game::UpdateEvent;

    // Pending events in registration order.
    std::vector<std::shared_ptr<IEvent>> events;

    void SetupEvents() override;
    void OnDestroy() override;
    // From the last pending event to the first. Every event pending when the walk starts is
    // evaluated at most once; one cancelled during the walk is skipped, one registered during
    // the walk waits for the next frame.
    void OnUpdate(float deltaTime) override;

    void RegisterDelayEvent(const std::shared_ptr<DelayedEvent>& delayedEvent);
    void RegisterUpdateEvent(const std::shared_ptr<UpdateEvent>& updateEvent);
    // Ignores events that are not pending.
    void RemoveEvent(const std::shared_ptr<IEvent>& event);

private:
    void Unlist(IEvent* event);

    std::vector<std::shared_ptr<IEvent>> walk_;
};

}  // namespace game
