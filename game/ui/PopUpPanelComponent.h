#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PopUpPanelComponent : IComponent {};

class PopUpPanelComponentGroup : public ComponentGroup1<PopUpPanelComponentGroup, PopUpPanelComponent> {};

}  // namespace game
