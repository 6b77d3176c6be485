#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

// Deferred work for features without routines of their own: one-shot timers and per-frame jobs
// with a finish action, registered and cancelled through the bus.
class EventInvokerSystem : public AGameSystem, public IUpdateSystem {
public:
    class IEvent {
    public:
        IEvent() = default;
        IEvent(const IEvent&) = delete;
        IEvent& operator=(const IEvent&) = delete;
        virtual ~IEvent() = default;
        virtual void Evaluate(float deltaTime) = 0;

    private:
        friend class EventInvokerSystem;
        // Entries of this event in the invoker's list.
        int listed_ = 0;
    };

    class DelayedEvent : public IEvent {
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

    class UpdateEvent : public IEvent {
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
    engine::DelegateToken delayToken_{}, updateToken_{}, removeToken_{};
};

}  // namespace game
