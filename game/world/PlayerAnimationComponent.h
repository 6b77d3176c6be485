/*
 * A component without data of its own, paired with a group type that wraps only it.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PlayerAnimationComponent : IComponent {};

class PlayerAnimationComponentGroup : public ComponentGroup1<PlayerAnimationComponentGroup, PlayerAnimationComponent> {};

}  // namespace game
