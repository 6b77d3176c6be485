/*
 * Computes the weighted mean of the source positions and rotates the object from its rest rotation
 * towards that point, in world space, each time it is applied.
 */
#include "engine/animation/AimConstraint.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

void AimConstraint::Apply() {
    if (!constraintActive || weight <= 0.0f) return;
    Vector3 sum;
    float total = 0.0f;
    for (const ConstraintSource& s : sources) {
        if (!s.sourceTransform || s.weight <= 0.0f) continue;
        sum += s.sourceTransform->position() * s.weight;
        total += s.weight;
    }
    if (total <= 0.0f) return;
    Transform& t = transform();
    const Vector3 direction = sum / total - t.position();
    // An object sitting on the mean point has no direction to look in, so it keeps its rotation.
    if (direction.sqrMagnitude() < 1e-12f) return;
    const Quaternion parent = t.parent() ? t.parent()->rotation() : Quaternion::identity();
    // The rest angles are local, so the parent's rotation brings them into world space, where
    // `aim` already is, before the two are blended.
    const Quaternion rest = parent * Quaternion::Euler(rotationAtRest);
    const Quaternion aim = Quaternion::LookRotation(direction, worldUpVector) * Quaternion::Euler(rotationOffset);
    t.set_rotation(Quaternion::Slerp(rest, aim, Mathf::Clamp01(weight)));
}

}  // namespace engine
