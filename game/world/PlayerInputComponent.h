/*
 * A memberless component type and its group, which hands both types to ComponentGroup1.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PlayerInputComponent : IComponent {};

class PlayerInputComponentGroup : public ComponentGroup1<PlayerInputComponentGroup, PlayerInputComponent> {};

}  // namespace game
