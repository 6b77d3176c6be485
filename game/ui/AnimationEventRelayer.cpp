/*
 * The relayer subscribes to the broadcaster on its own object in Awake, looks up each incoming
 * name or number in its authored lists, and unsubscribes in OnDestroy. The player starts an
 * animator state, either within the call or through a delayed callback. Both look up their partner
 * component once, in Awake, and do nothing when it is absent.
 */
#include "game/ui/AnimationEventRelayer.h"

#include "corvash/CoroutineUtility.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimationEventBroadcaster.h"

namespace game {

void AnimationEventRelayer::Awake() {
    broadcaster_.reset(gameObject().GetComponent<AnimationEventBroadcaster>());
    if (auto* b = broadcaster_.get()) {
        b->OnEvent += engine::Bind<&AnimationEventRelayer::OnEvent>(this);
        b->OnEventInt += engine::Bind<&AnimationEventRelayer::OnEventInt>(this);
    }
}

void AnimationEventRelayer::OnDestroy() {
    // The reference is empty if the broadcaster was destroyed first; then there is nothing left to
    // unsubscribe from. The bindings removed must match those added in Awake.
    if (auto* b = broadcaster_.get()) {
        b->OnEvent -= engine::Bind<&AnimationEventRelayer::OnEvent>(this);
        b->OnEventInt -= engine::Bind<&AnimationEventRelayer::OnEventInt>(this);
    }
}

void AnimationEventRelayer::OnEvent(const std::string& name) {
    for (const auto& e : events)
        if (e.eventName == name) {
            e.sceneEvent.Invoke();
            return;
        }
}

void AnimationEventRelayer::OnEventInt(int value) {
    for (const auto& e : eventsInt)
        if (e.eventInt == value) {
            e.sceneEvent.Invoke();
            return;
        }
}

void AnimationPlayer::Awake() { animator.reset(gameObject().GetComponent<engine::Animator>()); }

void AnimationPlayer::PlayAnyAnimation() { Play(false); }

void AnimationPlayer::PlaySpecificAnimation() { Play(true); }

void AnimationPlayer::Play(bool specific) {
    // The callback may run after this component is gone, so it holds a Ref and checks it again
    // instead of relying on `this`.
    engine::Ref<AnimationPlayer> self(this);
    auto play = [self, specific] {
        AnimationPlayer* p = self.get();
        engine::Animator* a = p ? p->animator.get() : nullptr;
        if (!a) return;
        // PlayAnyAnimation passes just the state name, so layerIndex and normalizedTime matter for
        // PlaySpecificAnimation alone.
        if (specific)
            a->Play(p->animationName, p->layerIndex, p->normalizedTime);
        else
            a->Play(p->animationName);
    };
    // A delay of exactly 0 still goes through StartDelay; a negative one plays before this call
    // returns.
    if (delay < 0.0f)
        play();
    else
        corvash::CoroutineUtility::StartDelay(*this, delay, play);
}

ZX_REGISTER_AS(AnimationEventRelayer::EventProperties, "AnimationEventRelayer.EventProperties", ZX_NO_BASES,
               eventName, sceneEvent);
ZX_REGISTER_AS(AnimationEventRelayer::EventPropertiesInt, "AnimationEventRelayer.EventPropertiesInt", ZX_NO_BASES,
               eventInt, sceneEvent);
ZX_REGISTER(AnimationEventRelayer, ZX_BASES(engine::Behaviour), events, eventsInt);
ZX_REGISTER(AnimationPlayer, ZX_BASES(engine::Behaviour), animationName, layerIndex, normalizedTime, delay);
ZX_SCENE_METHOD(AnimationPlayer, PlayAnyAnimation);
ZX_SCENE_METHOD(AnimationPlayer, PlaySpecificAnimation);

}  // namespace game
