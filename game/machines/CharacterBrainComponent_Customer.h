#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CharacterBrainComponent_Customer : IComponent {};

class CharacterBrainComponentGroup_Customer : public ComponentGroup1<CharacterBrainComponentGroup_Customer, CharacterBrainComponent_Customer> {};

}  // namespace game
