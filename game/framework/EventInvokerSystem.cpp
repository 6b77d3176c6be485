/*
 * Runs delayed and per-frame events handed over through the bus. Registration lists an event and
 * hooks OnInvoke or OnFinished, so that it unlists itself when done. OnUpdate evaluates a snapshot
 * of the list, using the listed_ count to skip entries dropped meanwhile.
 */
#include "game/framework/EventInvokerSystem.h"

#include <algorithm>

#include "game/framework/GameEvent.h"

namespace game {

void DelayedEvent::Evaluate(float deltaTime) {
    if (isInvoked) return;
    durationUntilInvoke -= deltaTime;
    // Zero does not fire yet: a duration of 0.5 with steps of 0.25 runs on the third evaluation,
    // at -0.25.
    if (durationUntilInvoke < 0.0f) {
        isInvoked = true;
        OnInvoke();
    }
}

void UpdateEvent::Evaluate(float deltaTime) {
    if (isFinished) return;
    // Asked before each OnInvoke, so an event that is false from the start finishes without
    // running.
    isInvoking = GetIsInvoking();
    if (isInvoking) {
        OnInvoke(deltaTime);
    } else {
        isFinished = true;
        if (OnFinished) OnFinished();
    }
}

void EventInvokerSystem::SetupEvents() {
    Connect(gameEvent->OnDelayInvoke, engine::Bind<&EventInvokerSystem::RegisterDelayEvent>(this));
    Connect(gameEvent->OnUpdateInvoke, engine::Bind<&EventInvokerSystem::RegisterUpdateEvent>(this));
    Connect(gameEvent->OnRemoveInvoke, engine::Bind<&EventInvokerSystem::RemoveEvent>(this));
}

void EventInvokerSystem::OnDestroy() {
    // Zeroing the count makes a walk in progress skip the events still ahead.
    for (auto& e : events) e->listed_ = 0;
    events.clear();
}

void EventInvokerSystem::OnUpdate(float deltaTime) {
    if (events.empty()) return;
    // The snapshot keeps every event alive while its own actions run, also one that an action
    // removes from the list; its capacity is kept, so a steady frame allocates nothing.
    struct Clear {
        std::vector<std::shared_ptr<IEvent>>& walk;
        ~Clear() { walk.clear(); }
    } clear{walk_};
    walk_.assign(events.begin(), events.end());
    for (size_t i = walk_.size(); i-- > 0;) {
        IEvent& e = *walk_[i];
        if (e.listed_ > 0) e.Evaluate(deltaTime);
    }
}

void EventInvokerSystem::RegisterDelayEvent(const std::shared_ptr<DelayedEvent>& delayedEvent) {
    events.push_back(delayedEvent);
    ++delayedEvent->listed_;
    // A raw pointer, because a shared one held in the event's own delegate would keep the event
    // alive.
    delayedEvent->OnInvoke += [this, raw = delayedEvent.get()] { Unlist(raw); };
}

void EventInvokerSystem::RegisterUpdateEvent(const std::shared_ptr<UpdateEvent>& updateEvent) {
    events.push_back(updateEvent);
    ++updateEvent->listed_;
    updateEvent->OnFinished += [this, raw = updateEvent.get()] { Unlist(raw); };
}

void EventInvokerSystem::RemoveEvent(const std::shared_ptr<IEvent>& event) {
    if (event) Unlist(event.get());
}

void EventInvokerSystem::Unlist(IEvent* event) {
    auto it = std::find_if(events.begin(), events.end(), [event](const auto& e) { return e.get() == event; });
    if (it == events.end()) return;
    // One entry goes per call, so the count keeps matching an event listed twice.
    --event->listed_;
    events.erase(it);
}

}  // namespace game
