#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// Pooled debris: on each spawn its parts are put back, blown apart and shrink to nothing.
struct SelfExploderComponent : IComponent {
    // A part and its local pose as captured at the first set-up.
    struct PartProperties {
        explicit PartProperties(engine::Transform* transform)
            : Transform(transform),
              InitialPos(transform ? transform->localPosition() : engine::Vector3()),
              InitialRot(transform ? transform->localRotation() : engine::Quaternion::identity()),
              InitialScale(transform ? transform->localScale() : engine::Vector3::one()) {}
        engine::Ref<engine::Transform> Transform;
        engine::Vector3 InitialPos;
        engine::Quaternion InitialRot;
        engine::Vector3 InitialScale;
    };

    std::vector<engine::Ref<engine::Transform>> partTranforms;
    float explosionForce = 512.0f;
    float explosionRadius = 64.0f;
    // Seconds until the parts are gone and the object returns to its pool.
    float explosionDuration = 3.0f;

    bool isInitialized = false;
    float explosionTime = 0.0f;
    std::vector<PartProperties> parts;
};

class SelfExploderComponentGroup : public ComponentGroup1<SelfExploderComponentGroup, SelfExploderComponent> {};

}  // namespace game
