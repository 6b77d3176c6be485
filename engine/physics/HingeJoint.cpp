/*
 * Registers the joint with the physics world while enabled; the world's step then solves it,
 * reading the pivot from ConnectedAnchorWorld.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

HingeJoint::~HingeJoint() {
    // The id is already zero after OnDisable or the world's own destruction; Existing() is used
    // because Current() would create a world during teardown.
    if (slot_.id != 0)
        if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void HingeJoint::OnEnable() {
    configured_ = false;
    PhysicsWorld::Current().Add(*this);
}

void HingeJoint::OnDisable() {
    if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

Vector3 HingeJoint::ConnectedAnchorWorld() const {
    if (Rigidbody* body = connectedBody.get()) return body->transform().TransformPoint(connectedAnchor);
    return connectedAnchor;
}

ZX_REGISTER(HingeJoint, ZX_BASES(Behaviour), connectedBody, anchor, axis, connectedAnchor, autoConfigureConnectedAnchor);

}  // namespace engine
