/*
 * Turns speech requests and silence into spoken lines. Bus events and the idle countdown both end
 * in Speak(), which sends a random line to the bubble, restarts the countdown and switches the
 * face to speaking. A delayed event later puts the face back to idle, and these events are pooled
 * in faceResets.
 */
#include "game/world/ui/SpeechBubblerSystem.h"

#include <memory>

#include "corvash/ListUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/world/ui/SpeechBubblerComponent.h"

namespace game {

void SpeechBubblerSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<SpeechBubblerComponentGroup>();
    componentChunk = ConnectSetup<&SpeechBubblerSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Assign(gameEvent->OnSpeechBubblerIntro, engine::Bind<&SpeechBubblerSystem::SpeakIntro>(this));
    Assign(gameEvent->OnTrySpeechBubblerCollectingTrash,
           engine::Bind<&SpeechBubblerSystem::SpeakCollectingTrash>(this));
    Assign(gameEvent->OnTrySpeechBubblerCollectingMoney,
           engine::Bind<&SpeechBubblerSystem::SpeakCollectingMoney>(this));
}

// Starts the countdown at the full interval; left at its initial zero, it would trigger an idle
// line on the first update.
void SpeechBubblerSystem::SetupComponent(ComponentGroup* group) {
    static_cast<SpeechBubblerComponentGroup*>(group)->data1->ResetRuntimeData();
}

void SpeechBubblerSystem::OnUpdate(float deltaTime) {
    if (!componentChunk) return;
    componentChunk->Iterate<SpeechBubblerComponentGroup>([this, deltaTime](SpeechBubblerComponentGroup& g) {
        SpeechBubblerComponent& c = *g.data1;
        c.idleMessageCooldown -= deltaTime;
        // Speaking refills the countdown, so this fires once per stretch of silence: with a 15 s
        // interval, a line spoken at 10 s moves the next idle line to about 25 s.
        if (c.idleMessageCooldown < 0.0f) SpeakIdle(&c);
    });
}

void SpeechBubblerSystem::SpeakIdle(SpeechBubblerComponent* c) {
    if (c) Speak(*c, corvash::ListUtility::GetRandom(c->idleMessages));
}

void SpeechBubblerSystem::SpeakIntro(SpeechBubblerComponent* c) {
    if (c) Speak(*c, corvash::ListUtility::GetRandom(c->introMessages));
}

void SpeechBubblerSystem::SpeakCollectingTrash(SpeechBubblerComponent* c) {
    if (c) Speak(*c, corvash::ListUtility::GetRandom(c->collectingTrashMessages));
}

void SpeechBubblerSystem::SpeakCollectingMoney(SpeechBubblerComponent* c) {
    if (c) Speak(*c, corvash::ListUtility::GetRandom(c->collectingMoneyMessages));
}

void SpeechBubblerSystem::Speak(SpeechBubblerComponent& c, const std::string& message) {
    gameEvent->OnShowSpeechBubbleUI(message, c.defaultReadingDuration);
    c.idleMessageCooldown = c.idleMessageInterval;
    PlayZarvexSpeakAnimation(c);
}

void SpeechBubblerSystem::PlayZarvexSpeakAnimation(SpeechBubblerComponent& c) {
    engine::Animator* face = c.zarvexAnimator.get();
    if (!face) return;
    face->SetInteger(SpeechBubblerComponent::Parameter_Face, SpeechBubblerComponent::FACE_SPEAK);
    // Each line schedules its own return to the idle face, so an earlier line's reset may cut a
    // later line's speaking face short.
    if (!gameEvent->OnDelayInvoke) return;
    // Holds a Ref rather than the raw pointer, because the animator may be gone by the time the
    // event fires; the reset is then skipped.
    auto reset = [face = engine::Ref<engine::Animator>(face)] {
        if (engine::Animator* a = face.get())
            a->SetInteger(SpeechBubblerComponent::Parameter_Face, SpeechBubblerComponent::FACE_IDLE);
    };
    std::shared_ptr<EventInvokerSystem::DelayedEvent>* slot = nullptr;
    for (auto& e : faceResets)
        if (e.use_count() == 1) {
            slot = &e;
            break;
        }
    if (slot == nullptr) {
        // All pooled events are still in use, so the pool grows by one; slot is taken from the new
        // element, after any reallocation.
        slot = &faceResets.emplace_back(
            std::make_shared<EventInvokerSystem::DelayedEvent>(SpeechBubblerComponent::SPEAK_DURATION, reset));
    } else {
        EventInvokerSystem::DelayedEvent& e = **slot;
        // The handler is replaced as well as the timer, since the event may last have served
        // another component's face.
        e.OnInvoke = reset;
        e.isInvoked = false;
        e.ResetDuration();
    }
    // The invoker is given the shared pointer itself; the copy it keeps while waiting is what
    // marks the event as busy in the search above.
    gameEvent->OnDelayInvoke(*slot);
}

}  // namespace game
