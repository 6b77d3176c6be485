/*
 * Changes one component of a transform's vector and writes the other two back as they were read,
 * or turns an object in the x-y plane towards a point. The public setters and increments are
 * single calls into three helpers, for world position, local position and local Euler angles. Each
 * helper hands a getter and setter pair to one shared read-modify-write template, where an axis
 * number picks the component and a flag chooses adding over replacing.
 */
#include "corvash/TransformUtility.h"

#include "corvash/MathUtility.h"
#include "engine/core/Transform.h"

namespace corvash {

namespace {

using engine::Transform;
using engine::Vector3;

// The getter and setter must name the same property, since the two untouched components travel
// from one to the other. With (1, 2, 3), axis 1, value 5 and `add` true the setter receives (1, 7,
// 3).
template <class Get, class Set>
void Change(Transform& t, Get get, Set set, int axis, float value, bool add) {
    Vector3 v = (t.*get)();
    // A reference into the local copy, so the transform changes only when the whole vector is set.
    // An axis other than 0 or 1 means z; there is no range check.
    float& c = axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    c = add ? c + value : value;
    (t.*set)(v);
}

void World(Transform& t, int axis, float value, bool add) {
    Change(t, &Transform::position, &Transform::set_position, axis, value, add);
}
void Local(Transform& t, int axis, float value, bool add) {
    Change(t, &Transform::localPosition, &Transform::set_localPosition, axis, value, add);
}
// Sums are not wrapped here: a component read as 350 and increased by 20 goes to the setter as
// 370.
void Euler(Transform& t, int axis, float value, bool add) {
    Change(t, &Transform::localEulerAngles, &Transform::set_localEulerAngles, axis, value, add);
}

}  // namespace

void TransformUtility::SetPosX(Transform& t, float x) { World(t, 0, x, false); }
void TransformUtility::SetPosY(Transform& t, float y) { World(t, 1, y, false); }
void TransformUtility::SetPosZ(Transform& t, float z) { World(t, 2, z, false); }
void TransformUtility::SetLocalPosX(Transform& t, float x) { Local(t, 0, x, false); }
void TransformUtility::SetLocalPosY(Transform& t, float y) { Local(t, 1, y, false); }
void TransformUtility::SetLocalPosZ(Transform& t, float z) { Local(t, 2, z, false); }
void TransformUtility::IncrementPosX(Transform& t, float d) { World(t, 0, d, true); }
void TransformUtility::IncrementPosY(Transform& t, float d) { World(t, 1, d, true); }
void TransformUtility::IncrementPosZ(Transform& t, float d) { World(t, 2, d, true); }
void TransformUtility::IncrementLocalPosX(Transform& t, float d) { Local(t, 0, d, true); }
void TransformUtility::IncrementLocalPosY(Transform& t, float d) { Local(t, 1, d, true); }
void TransformUtility::IncrementLocalPosZ(Transform& t, float d) { Local(t, 2, d, true); }
void TransformUtility::SetLocalEulerX(Transform& t, float x) { Euler(t, 0, x, false); }
void TransformUtility::SetLocalEulerY(Transform& t, float y) { Euler(t, 1, y, false); }
void TransformUtility::SetLocalEulerZ(Transform& t, float z) { Euler(t, 2, z, false); }
void TransformUtility::IncrementLocalEulerX(Transform& t, float d) { Euler(t, 0, d, true); }
void TransformUtility::IncrementLocalEulerY(Transform& t, float d) { Euler(t, 1, d, true); }
void TransformUtility::IncrementLocalEulerZ(Transform& t, float d) { Euler(t, 2, d, true); }

void TransformUtility::Look2D(Transform& t, engine::Vector2 target, float angleOffset) {
    const Vector3 p = t.position();
    const float angle = GetAngle({p.x, p.y}, target);
    // Replaces the whole world rotation, so tilt about x and y is lost. From (0, 0) to a target at
    // (0, 5) the angle is 90; an offset of 90 then gives a rotation of 0, which suits artwork
    // drawn facing up.
    t.set_rotation(engine::Quaternion::Euler(0.0f, 0.0f, angle - angleOffset));
}

float TransformUtility::GetAngle(engine::Vector2 from, engine::Vector2 to) { return MathUtility::GetAngle(from, to); }

}  // namespace corvash
