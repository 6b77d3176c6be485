/*
 * Holds the settings of a light as plain data that other code reads. A default light is a white
 * point light without shadows, and both enums register their values through ZX_ENUM_VALUES.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/core/EnumValues.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
ZX_ENUM_VALUES(LightType, Spot, Directional, Point);
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
ZX_ENUM_VALUES(LightShadows, None, Hard, Soft);

class Light final : public Behaviour {
public:
    Light() = default;
    Light(const Light&) = default;

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // degrees
    LightShadows shadows = LightShadows::None;
};

}  // namespace engine
