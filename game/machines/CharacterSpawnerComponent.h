#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CharacterSpawnerComponent : IComponent {};

class CharacterSpawnerComponentGroup : public ComponentGroup1<CharacterSpawnerComponentGroup, CharacterSpawnerComponent> {};

}  // namespace game
