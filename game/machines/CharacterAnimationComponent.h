#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CharacterAnimationComponent : IComponent {};

class CharacterAnimationComponentGroup : public ComponentGroup1<CharacterAnimationComponentGroup, CharacterAnimationComponent> {};

}  // namespace game
