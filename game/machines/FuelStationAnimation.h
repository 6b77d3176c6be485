#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The pump on a pad whose vehicle is locked: breathes on its Y scale while shown, shrinks away
// when hidden.
class FuelStationAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> fuelStation;
    // Seconds.
    float idleDuration = 1.0f;
    // Factor of the initial Y scale over 0..1 of the loop.
    engine::AnimationCurve idleScaleYCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);
    float hideDuration = 0.25f;
    engine::AnimationCurve hideScaleYCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

    engine::Vector3 initialLocalScale = engine::Vector3::one();

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();

    enum class Routine { None, Idle, Hide };
    Routine CurrentRoutine() const { return routine_; }

private:
    void SetScaleY(float factor);
    Routine routine_ = Routine::None;
    float time_ = 0.0f;
};

}  // namespace game
