#pragma once
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace game {

// Relays the animation events of its object's animator to code: an event calling
// "TriggerEvent" passes its string to OnEvent, one calling "TriggerEventInt" its integer to
// OnEventInt. The handlers go when the object is destroyed.
class AnimationEventBroadcaster : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    AnimationEventBroadcaster() = default;
    // A copy starts without handlers.
    AnimationEventBroadcaster(const AnimationEventBroadcaster& other) : engine::Behaviour(other) {}

    engine::Delegate<void(const std::string&)> OnEvent;
    engine::Delegate<void(int)> OnEventInt;

    void TriggerEvent(const std::string& text);
    void TriggerEventInt(int value);
    // Drops every handler of both notifications.
    void ClearEvents() {
        OnEvent = nullptr;
        OnEventInt = nullptr;
    }

    void OnAnimationEvent(const engine::AnimationEvent& event, engine::Animator& animator) override;
    void OnDestroy() override;
};

}  // namespace game
