#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CharacterMoveComponent : IComponent {};

class CharacterMoveComponentGroup : public ComponentGroup1<CharacterMoveComponentGroup, CharacterMoveComponent> {};

}  // namespace game
