#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Routine.h"

namespace game {

// The aiming arrow: a model stretched along its forward axis from just above the origin to the
// target, faded in and out through the alpha of its material's "_Color".
class TutorialArrow : public engine::Behaviour {
public:
    static constexpr float TRANSITION_DURATION = 0.5f;  // seconds
    static constexpr std::string_view COLOR = "_Color";

    TutorialArrow() = default;
    // A copy starts with no running fade.
    TutorialArrow(const TutorialArrow& other)
        : engine::Behaviour(other),
          mr(other.mr),
          origin(other.origin),
          target(other.target),
          initialColorAlpha(other.initialColorAlpha),
          isForceInvisble(other.isForceInvisble),
          posOffset(other.posOffset) {}

    engine::Ref<engine::MeshRenderer> mr;
    // None while hidden.
    engine::Ref<engine::Transform> origin;
    engine::Ref<engine::Transform> target;
    // The alpha when fully shown, read from the material when the object wakes.
    float initialColorAlpha = 1.0f;
    bool isForceInvisble = false;
    engine::Vector3 posOffset;
    engine::RoutineHandle corFade;

    void StartAiming(engine::Transform* newOrigin, engine::Transform* newTarget, const engine::Vector3& offset);
    // The object is deactivated once the fade-out ends.
    void StopAiming();
    void SetForceBeInvisible(bool value) { isForceInvisble = value; }
    engine::Transform* Target() const { return target.get(); }

    void Awake() override;
    void Update() override;

private:
    float Alpha();
    void SetAlpha(float alpha);
    void FadeIn();
    void FadeOut();
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
};

}  // namespace game
