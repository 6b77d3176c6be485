#pragma once
#include <cstdint>

#include "game/machines/CharacterComponent.h"

namespace game {

class Entity;

constexpr TargetType operator|(TargetType a, TargetType b) {
    return static_cast<TargetType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(TargetType flags, TargetType flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

class TargetTypeUtility {
public:
    // A character passes when none of its own bits lies outside the flags; otherwise the player
    // entity passes with the Player flag, any other entity with the Other flag.
    static bool ValidateTargetType(TargetType targetType, const Entity& target);
};

}  // namespace game
