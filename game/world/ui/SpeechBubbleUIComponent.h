#pragma once
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/IComponent.h"
#include "game/world/ui/SpeechBubbleUISystem.h"

namespace game {

// The speech bubble on its world-space canvas. Durations are seconds, amplitudes degrees of
// tilt about Z; curves are read over normalised time.
struct SpeechBubbleUIComponent : IComponent {
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> bubbleRT;
    engine::Ref<engine::Text> text;
    float showDuration = 0.5f;
    engine::AnimationCurve showScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float showRotateZAmplitude = 2.0f;
    engine::AnimationCurve showRotateZCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float idleDuration = 2.0f;
    float idleRotateZAmplitude = 1.0f;
    engine::AnimationCurve idleRotateZCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float hideDuration = 0.5f;
    engine::AnimationCurve hideScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float hideRotateZAmplitude = 2.0f;
    engine::AnimationCurve hideRotateZCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // Points at one of the three states below, or none; valid once the record has been reset.
    SpeechBubbleUISystem::State* currentState = nullptr;
    SpeechBubbleUISystem::State_Show stateShow;
    SpeechBubbleUISystem::State_Idle stateIdle;
    SpeechBubbleUISystem::State_Hide stateHide;

    void ResetRuntimeData();
};

}  // namespace game
