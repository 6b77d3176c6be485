#pragma once
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// The body parts of a character that can go limp. Each part is a collider with its own rigid
// body on its own object under the character; the engine has no character joints, so the parts
// move as separate bodies while limp and are blended back into their captured pose afterwards.
class RagdollParts : public engine::Behaviour {
public:
    // A part and its local pose when the parts were captured.
    struct InitialData {
        explicit InitialData(engine::Collider* collider);
        engine::Ref<engine::Collider> Collider;
        engine::Vector3 InitialPos;
        engine::Quaternion InitialRot;
        engine::Vector3 InitialScale;
        engine::Transform* Transform() const { return Collider ? &Collider->transform() : nullptr; }
        engine::Rigidbody* Rigidbody() const { return Collider ? Collider->attachedRigidbody() : nullptr; }
    };
    // A part's local pose at the start of a blend: part, position, rotation, scale.
    using Captured = std::tuple<const InitialData*, engine::Vector3, engine::Quaternion, engine::Vector3>;

    RagdollParts() = default;
    RagdollParts(const RagdollParts& other)
        : engine::Behaviour(other), targetReset(other.targetReset), hips(other.hips), partsCol(other.partsCol) {}

    // Moved to the hips when the character recovers; this object's transform when unset.
    engine::Ref<engine::Transform> targetReset;
    engine::Ref<engine::Transform> hips;
    std::vector<engine::Ref<engine::Collider>> partsCol;

    const std::vector<InitialData>& Parts() const { return parts; }

    void Init();
    void ResetPosToHips();
    void ResetParts();
    void ResetPartsTransformSlowly(float t, const std::vector<Captured>& captured);
    void SetPartsAsTrigger();
    void DisablePartsPhysics();
    void EnablePartsPhysics();
    // An impulse on every part's body.
    void Force(engine::Vector3 force);
    std::vector<Captured> Capture() const;

private:
    std::vector<InitialData> parts;
    engine::Vector3 hipsOffset;
};

}  // namespace game
