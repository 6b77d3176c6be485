#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Routine.h"

namespace game {

// The look of a pollution area: the polluted ground, the clean ground that grows in over it, and
// a pulsing highlight sprite.
class PollutionAreaVisual : public engine::Behaviour {
public:
    PollutionAreaVisual() = default;
    // A copy starts with no running highlight.
    PollutionAreaVisual(const PollutionAreaVisual& other)
        : engine::Behaviour(other),
          pollutedLand(other.pollutedLand),
          unpollutedLand(other.unpollutedLand),
          duration(other.duration),
          landScaleXZCurve(other.landScaleXZCurve),
          landScaleYCurve(other.landScaleYCurve),
          highlightSR(other.highlightSR),
          highlightPulseDuration(other.highlightPulseDuration),
          highlightPulseCurve(other.highlightPulseCurve) {}

    engine::Ref<engine::GameObject> pollutedLand;
    engine::Ref<engine::GameObject> unpollutedLand;
    float duration = 1.0f;  // seconds
    engine::AnimationCurve landScaleXZCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve landScaleYCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::SpriteRenderer> highlightSR;
    float highlightPulseDuration = 1.0f;  // seconds
    engine::AnimationCurve highlightPulseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::RoutineHandle corHighlight;

    void PolluteInstantly();
    void UnpolluteInstantly();
    // The polluted ground stays visible until the clean ground has fully grown.
    void Unpollute();
    void Highlight();
    void Unhighlight();

private:
    void ScaleUnpollutedLand(float s);
    engine::Routine UnpolluteRoutine();
    engine::Routine HighlightRoutine();
};

}  // namespace game
