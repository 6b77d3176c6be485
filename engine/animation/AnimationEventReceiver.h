#pragma once

namespace engine {

class Animator;
struct AnimationEvent;

// Implemented by components that take the animation events of their object's animator. An
// event goes to every receiver on the animator's own object, enabled or not, in component
// order; each receiver picks the function names it knows and ignores the rest (an event no one
// knows is dropped silently).
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event, Animator& animator) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace engine
