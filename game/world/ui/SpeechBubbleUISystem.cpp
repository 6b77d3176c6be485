/*
 * Runs one speech bubble as a small state machine: show, idle, hide, then none. A show request
 * fills in the text, turns the canvas on and selects the show state; the per-frame update advances
 * the selected state, whose done-handler selects the next. The states live in the component, which
 * is taken from the first entity that has one; until then requests and updates do nothing.
 */
#include "game/world/ui/SpeechBubbleUISystem.h"

#include <utility>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/ui/SpeechBubbleUIComponent.h"

namespace game {

using corvash::MathUtility;

namespace {

void Tilt(engine::RectTransform* bubble, float degrees) {
    if (bubble) bubble->transform().set_localRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace

SpeechBubbleUISystem::State_ScaleRotate::State_ScaleRotate(engine::Ref<engine::RectTransform> bubbleRT,
                                                           float duration, engine::AnimationCurve scaleCurve,
                                                           float rotateZAmplitude,
                                                           engine::AnimationCurve rotateZCurve)
    : bubbleRT(bubbleRT),
      duration(duration),
      scaleCurve(std::move(scaleCurve)),
      rotateZAmplitude(rotateZAmplitude),
      rotateZCurve(std::move(rotateZCurve)) {}

void SpeechBubbleUISystem::State_ScaleRotate::Update(float deltaTime) {
    time += deltaTime;
    const float s = MathUtility::TimeRatio(time, duration);
    if (engine::RectTransform* bubble = bubbleRT.get()) {
        bubble->transform().set_localScale(engine::Vector3::one() * scaleCurve.Evaluate(s));
        Tilt(bubble, rotateZCurve.Evaluate(s) * rotateZAmplitude);
    }
    // The comparison is strict: with a duration of 0.5, a frame landing on exactly 0.5 still
    // animates, and the next one finishes.
    if (time > duration) {
        // The handler may already have moved currentState on; the reset that follows touches this
        // state's own timer only, not the newly selected state.
        if (onDone) onDone();
        Reset();
    }
}

SpeechBubbleUISystem::State_Idle::State_Idle(engine::Ref<engine::RectTransform> bubbleRT, float duration,
                                             float rotateZAmplitude, engine::AnimationCurve rotateZCurve)
    : bubbleRT(bubbleRT),
      duration(duration),
      rotateZAmplitude(rotateZAmplitude),
      rotateZCurve(std::move(rotateZCurve)) {}

void SpeechBubbleUISystem::State_Idle::Update(float deltaTime) {
    time += deltaTime;
    Tilt(bubbleRT.get(), rotateZCurve.Evaluate(MathUtility::TimeRatio(time, duration)) * rotateZAmplitude);
    // Only the wobble clock wraps; doneTime runs on across cycles. With a 2 s cycle and 3 s of
    // reading, the bubble wobbles about one and a half times before it hides.
    if (time > duration) time = 0.0f;
    doneTime += deltaTime;
    if (doneTime > doneDuration) {
        Reset();
        if (onDone) onDone();
    }
}

void SpeechBubbleUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&SpeechBubbleUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowSpeechBubbleUI, engine::Bind<&SpeechBubbleUISystem::Show>(this));
}

void SpeechBubbleUISystem::OnSetupEntity(Entity* entity) {
    SpeechBubbleUIComponent* bubble = nullptr;
    if (!entity->TryGetComponent(bubble)) return;
    component = bubble;
    // Must come before Setup(), since rebuilding the states would drop the handlers that Setup()
    // attaches.
    component->ResetRuntimeData();
    Setup();
    // Reached only once a bubble is found, so entities without one keep the search open and later
    // bubbles are ignored.
    Disconnect(gameEvent->OnSetupEntity);
}

void SpeechBubbleUISystem::Setup() {
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
    // Lines come one after another at random; a line longer than every earlier one would
    // otherwise grow the text's buffers in a frame of play.
    if (engine::Text* text = component->text.get()) text->ReserveText(kReservedLineBytes);
    component->stateShow.SetOnDone(engine::Bind<&SpeechBubbleUISystem::StateShow_OnDone>(this));
    component->stateIdle.SetOnDone(engine::Bind<&SpeechBubbleUISystem::StateIdle_OnDone>(this));
    component->stateHide.SetOnDone(engine::Bind<&SpeechBubbleUISystem::StateHide_OnDone>(this));
}

void SpeechBubbleUISystem::Show(const std::string& message, float readingDuration) {
    if (!component) return;
    if (engine::Text* text = component->text.get()) text->text = message;
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
    // Collapsed at once, so the bubble is not seen at its previous scale before the show state's
    // first update.
    if (engine::RectTransform* bubble = component->bubbleRT.get())
        bubble->transform().set_localScale(engine::Vector3::zero());
    // A line that interrupts an earlier pop-in would otherwise carry on from that pop-in's elapsed
    // time.
    component->stateShow.Reset();
    component->currentState = &component->stateShow;
    // Can be set this early because the idle state's Reset(), run when the pop-in ends, clears its
    // clocks but keeps doneDuration.
    component->stateIdle.SetDoneDuration(readingDuration);
}

void SpeechBubbleUISystem::OnUpdate(float deltaTime) {
    if (component && component->currentState) component->currentState->Update(deltaTime);
}

void SpeechBubbleUISystem::StateShow_OnDone() {
    component->stateIdle.Reset();
    component->currentState = &component->stateIdle;
}

void SpeechBubbleUISystem::StateIdle_OnDone() {
    component->stateHide.Reset();
    component->currentState = &component->stateHide;
}

// With no current state, OnUpdate does nothing until the next Show().
void SpeechBubbleUISystem::StateHide_OnDone() {
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
    component->currentState = nullptr;
}

}  // namespace game
