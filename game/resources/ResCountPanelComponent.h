#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResCountPanelComponent : IComponent {};

class ResCountPanelComponentGroup : public ComponentGroup1<ResCountPanelComponentGroup, ResCountPanelComponent> {};

}  // namespace game
