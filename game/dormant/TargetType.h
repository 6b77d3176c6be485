#pragma once
#include <cstdint>

#include "engine/core/EnumValues.h"

namespace game {

class Entity;

// Flags of whom an area effect reaches, or what a character counts as.
enum class TargetType : std::int32_t { Enemy = 1, Player = 2, Other = 4, Friendly = 8 };
ZX_ENUM_FLAGS(TargetType, Enemy, Player, Other, Friendly);

constexpr TargetType operator|(TargetType a, TargetType b) {
    return static_cast<TargetType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(TargetType flags, TargetType flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

class TargetTypeUtility {
public:
    // The player entity passes with the Player flag, any other entity with the Other flag.
    static bool ValidateTargetType(TargetType targetType, const Entity& target);
};

}  // namespace game
