#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResConverterSpawnerComponent : IComponent {};

class ResConverterSpawnerComponentGroup : public ComponentGroup1<ResConverterSpawnerComponentGroup, ResConverterSpawnerComponent> {};

}  // namespace game
