#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

struct VehicleUtilityClasses {
    // Moves a point of the hero (target) onto a point of the vehicle model (source) and back.
    struct TransformRelay {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::Transform> target;
        engine::Ref<engine::Transform> source;

        // Local space of the target; captured by Init.
        engine::Vector3 TargetInitialPos;
        engine::Quaternion TargetInitialRot;
        engine::Vector3 TargetInitialScale;

        void Init();
        // World position and rotation of the source, local scale of the source.
        void Relay();
        void ResetTarget();
    };
};

}  // namespace game
