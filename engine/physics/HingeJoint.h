#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

// Holds the rigid body on its own object so that the body's `anchor` point (local to the body)
// stays on the `connectedAnchor` point (local to `connectedBody`, or in world space without one),
// turning only about `axis` (local to the body). The constraint is solved after every step by
// projecting the body's position, rotation and velocity; the connected body is not pushed back.
// With `autoConfigureConnectedAnchor` the connected anchor is taken from the current pose when
// the joint first acts after being enabled.
class HingeJoint final : public Behaviour {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = Vector3::right();
    Vector3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;

    void OnEnable() override;
    void OnDisable() override;
    ~HingeJoint() override;

private:
    friend class PhysicsWorld;
    // World point where the connected anchor lies now.
    Vector3 ConnectedAnchorWorld() const;
    PhysicsSlot slot_;
    bool configured_ = false;
};

}  // namespace engine
