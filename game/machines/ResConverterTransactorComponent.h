#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResConverterTransactorComponent : IComponent {};

class ResConverterTransactorComponentGroup : public ComponentGroup1<ResConverterTransactorComponentGroup, ResConverterTransactorComponent> {};

}  // namespace game
