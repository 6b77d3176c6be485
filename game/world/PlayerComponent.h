/*
 * An IComponent subtype with no members, plus the single-component group type for it.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PlayerComponent : IComponent {};

class PlayerComponentGroup : public ComponentGroup1<PlayerComponentGroup, PlayerComponent> {};

}  // namespace game
