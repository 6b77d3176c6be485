#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PopUpPanelComponent : IComponent {};

class PopUpPanelComponentGroup : public ComponentGroup1<PopUpPanelComponentGroup, PopUpPanelComponent> {};

// The one record class that extends another; entities find it under its own class only.
struct PopUpPanelComponent_Special : PopUpPanelComponent {};

class PopUpPanelComponentGroup_Special : public ComponentGroup1<PopUpPanelComponentGroup_Special, PopUpPanelComponent_Special> {};

}  // namespace game
