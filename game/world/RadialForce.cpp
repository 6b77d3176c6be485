/*
 * Applies equal-strength impulses to the listed bodies, directed away from the object, until the
 * timer that OnEnable resets reaches the duration. Each update drops dead entries before it
 * pushes, since the push loop dereferences every body unchecked.
 */
#include "game/world/RadialForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void RadialForce::OnEnable() { timer = 0.0f; }

void RadialForce::Update() {
    timer += engine::Time::deltaTime();
    // The frame that reaches the duration pushes nothing: with duration 1 and steps of 0.25, three
    // frames push.
    if (timer >= duration) return;
    // Walks backwards so that an erase shifts only entries already visited. Bodies found inactive
    // are removed for good, not skipped.
    for (size_t i = targetRBs.size(); i-- > 0;) {
        engine::Rigidbody* body = targetRBs[i].get();
        if (!body || !body->gameObject().activeInHierarchy()) targetRBs.erase(targetRBs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const engine::Vector3 centre = transform().position();
    for (const engine::Ref<engine::Rigidbody>& body : targetRBs) {
        const engine::Vector3 offset = body->position() - centre;
        const float distance = offset.magnitude();
        // A body at the centre has no direction, so it gets a zero impulse instead of a division
        // by zero.
        const engine::Vector3 direction = distance > 0.00001f ? offset / distance : engine::Vector3::zero();
        body->AddForce(direction * force, engine::ForceMode::Impulse);
    }
}

ZX_REGISTER(RadialForce, ZX_BASES(engine::Behaviour), force, duration, targetRBs);
ZX_NON_NEGATIVE(RadialForce, duration);

}  // namespace game
