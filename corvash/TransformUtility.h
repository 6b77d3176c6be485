#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace corvash {

// One component of a position or a local Euler angle (degrees) changed, the other two kept.
class TransformUtility {
public:
    static void SetPosX(engine::Transform& transform, float x);
    static void SetPosY(engine::Transform& transform, float y);
    static void SetPosZ(engine::Transform& transform, float z);
    static void SetLocalPosX(engine::Transform& transform, float x);
    static void SetLocalPosY(engine::Transform& transform, float y);
    static void SetLocalPosZ(engine::Transform& transform, float z);
    static void IncrementPosX(engine::Transform& transform, float increment);
    static void IncrementPosY(engine::Transform& transform, float increment);
    static void IncrementPosZ(engine::Transform& transform, float increment);
    static void IncrementLocalPosX(engine::Transform& transform, float increment);
    static void IncrementLocalPosY(engine::Transform& transform, float increment);
    static void IncrementLocalPosZ(engine::Transform& transform, float increment);
    static void SetLocalEulerX(engine::Transform& transform, float x);
    static void SetLocalEulerY(engine::Transform& transform, float y);
    static void SetLocalEulerZ(engine::Transform& transform, float z);
    static void IncrementLocalEulerX(engine::Transform& transform, float increment);
    static void IncrementLocalEulerY(engine::Transform& transform, float increment);
    static void IncrementLocalEulerZ(engine::Transform& transform, float increment);

    // Turns the object about world z so that its x axis points at `target` (x-y plane), less
    // `angleOffset` degrees.
    static void Look2D(engine::Transform& transform, engine::Vector2 target, float angleOffset);
    // Degrees, counter-clockwise from +x.
    static float GetAngle(engine::Vector2 from, engine::Vector2 to);
};

}  // namespace corvash
