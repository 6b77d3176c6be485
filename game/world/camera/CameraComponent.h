#pragma once
#include <utility>
#include <vector>

#include "engine/animation/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/IComponent.h"

namespace game {

struct CameraInterestPosComponent;

// The camera rig. Offsets are measured from the followed target; angles are Euler degrees.
struct CameraComponent : IComponent {
    // At reset take posOffset and rotOffset from the rig as placed in the scene, so the rig is
    // authored at its offset from the world origin.
    bool autoSetOffsets = true;
    engine::Vector3 posOffset;
    engine::Vector3 rotOffset;
    // Fractions of the remaining way per physics step, with no time factor.
    float followSpeed = 1.0f;
    float followInterestSpeed = 1.0f;
    // Seconds; used when a target change gives a negative duration.
    float defaultTransitionDuration = 3.0f;
    // Per-second rates toward the final offset and rotation.
    float pullSpeed = 0.5f;
    float pullRotSpeed = 1.0f;
    engine::Vector3 pullPosOffsetExtra;
    engine::Vector3 pullRotOffset;
    float interestPosPullDistance = 5.5f;
    float interestPosMinRadius = 3.0f;
    float interestPosMaxRadius = 8.0f;
    // Seconds between interest checks while none is followed, and while one is.
    float interestPosUpdateIntervalIfNull = 0.5f;
    float interestPosUpdateInterval = 3.0f;
    engine::Ref<engine::Transform> flyingIconTargetPos;

    engine::Ref<engine::Transform> target;
    bool isChangingTarget = false;
    float currentTransitionDuration = 0.0f;
    float transitionTime = 0.0f;
    CameraInterestPosComponent* currentInterestPos = nullptr;
    float interestPosUpdateTime = 0.0f;
    engine::Ref<engine::VirtualCamera> camera;
    float initialFOV = 0.0f;
    float currentFOV = 0.0f;
    // (key, increment) in order of setting; only the last one applies.
    std::vector<std::pair<int, float>> fovIncrementOverrides;
    engine::Vector3 currentPosOffset;
    engine::Vector3 currentFinalPosOffset;
    engine::Quaternion currentFinalRotOffset = engine::Quaternion::identity();

    void ResetRuntimeData();
};

}  // namespace game
