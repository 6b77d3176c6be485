/*
 * Derives a special panel record without fields of its own and gives it its own component group.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/ui/PopUpPanelComponent.h"

namespace game {

struct PopUpPanelComponent_Special : PopUpPanelComponent {};

class PopUpPanelComponentGroup_Special : public ComponentGroup1<PopUpPanelComponentGroup_Special, PopUpPanelComponent_Special> {};

}  // namespace game
