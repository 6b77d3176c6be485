#pragma once
#include <utility>

#include "engine/core/Delegate.h"

namespace game {

class EventInvokerSystem;

// Deferred work handed to the event invoker through the bus: one-shot timers and per-frame jobs
// with a finish action.
class InvokerEvent {
public:
    InvokerEvent() = default;
    InvokerEvent(const InvokerEvent&) = delete;
    InvokerEvent& operator=(const InvokerEvent&) = delete;
    virtual ~InvokerEvent() = default;
    virtual void Evaluate(float deltaTime) = 0;

private:
    friend class EventInvokerSystem;
    // Entries of this event in the invoker's list.
    int listed_ = 0;
};

class DelayedEvent : public InvokerEvent {
public:
    template <class F>
    DelayedEvent(float delaySeconds, F&& onInvoke) : delay(delaySeconds), durationUntilInvoke(delaySeconds) {
        OnInvoke = std::forward<F>(onInvoke);
    }

    engine::Delegate<void()> OnInvoke;
    float delay;
    float durationUntilInvoke;
    bool isInvoked = false;

    float Delay() const { return delay; }
    // Does not clear isInvoked: a fired timer never fires again.
    void ResetDuration() { durationUntilInvoke = delay; }
    // Fires when the remaining time drops strictly below 0.
    void Evaluate(float deltaTime) override;
};

class UpdateEvent : public InvokerEvent {
public:
    template <class Step, class Condition>
    UpdateEvent(Step&& onInvoke, Condition&& getIsInvoking) {
        OnInvoke = std::forward<Step>(onInvoke);
        GetIsInvoking = std::forward<Condition>(getIsInvoking);
    }
    template <class Step, class Condition, class Finish>
    UpdateEvent(Step&& onInvoke, Condition&& getIsInvoking, Finish&& onFinished)
        : UpdateEvent(std::forward<Step>(onInvoke), std::forward<Condition>(getIsInvoking)) {
        OnFinished += std::forward<Finish>(onFinished);
    }

    engine::Delegate<void(float)> OnInvoke;
    engine::Delegate<bool()> GetIsInvoking;
    engine::Delegate<void()> OnFinished;
    bool isFinished = false;
    bool isInvoking = true;

    // A step in every frame the condition holds; the first frame it fails runs only the
    // finish action.
    void Evaluate(float deltaTime) override;
};

}  // namespace game
