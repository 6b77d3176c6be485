#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// Pulls a rigid body down harder at chosen points, on top of the world's gravity.
struct GravityApplierComponent : IComponent {
    // Acceleration per point, units per second squared.
    float gravityForce = 5.0f;
    // When empty at set-up, the body on the entity's own object.
    engine::Ref<engine::Rigidbody> rb;
    // When empty at set-up, the entity's own transform.
    std::vector<engine::Ref<engine::Transform>> points;

    float gravityForceIncrement = 0.0f;

    float CurrentGravityForce() const { return gravityForce + gravityForceIncrement; }
};

class GravityApplierComponentGroup : public ComponentGroup1<GravityApplierComponentGroup, GravityApplierComponent> {};

}  // namespace game
