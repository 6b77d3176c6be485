/*
 * Routes an animation event by its function name to one of two delegates, passing on the string or
 * the integer parameter; an event with another function name, or one that finds no handler
 * attached, has no effect.
 */
#include "game/ui/AnimationEventBroadcaster.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AnimationEventBroadcaster::TriggerEvent(const std::string& text) {
    if (OnEvent) OnEvent(text);
}

void AnimationEventBroadcaster::TriggerEventInt(int value) {
    if (OnEventInt) OnEventInt(value);
}

// The names are compared as exact text, so a clip's event must spell them with the same case.
void AnimationEventBroadcaster::OnAnimationEvent(const engine::AnimationEvent& event, engine::Animator&) {
    if (event.functionName == "TriggerEvent") {
        TriggerEvent(event.stringParameter);
    } else if (event.functionName == "TriggerEventInt") {
        TriggerEventInt(event.intParameter);
    }
}

void AnimationEventBroadcaster::OnDestroy() {
    OnEvent = nullptr;
    OnEventInt = nullptr;
}

ZX_REGISTER(AnimationEventBroadcaster, ZX_BASES(engine::Behaviour));

}  // namespace game
