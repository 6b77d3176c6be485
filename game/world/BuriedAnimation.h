#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace game {

// Sinks `target` into the ground after `delay` seconds, following `curve` over `duration`
// seconds, every time the object is enabled.
class BuriedAnimation : public engine::Behaviour {
public:
    static const int Parameter_Died;

    engine::Ref<engine::Transform> target;
    float delay = 0.0f;
    float duration = 1.0f;
    float posYIncrement = -1.0f;
    // Evaluated past its end too; the default holds 1 there.
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Animator> animator;

    float time = 0.0f;
    engine::Vector3 initialLocalPos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
