#pragma once
#include "engine/core/EnumValues.h"
#include "game/framework/IComponent.h"

namespace game {

// Flags; nothing in the running game reads them.
enum class TargetType : int { Enemy = 1, Player = 2, Other = 4, Friendly = 8 };
ZX_ENUM_FLAGS(TargetType, Enemy, Player, Other, Friendly);

// Marks an entity as a non-player character; every character template carries one.
struct CharacterComponent : IComponent {
    TargetType selfTargetType = TargetType::Enemy;
};

}  // namespace game
