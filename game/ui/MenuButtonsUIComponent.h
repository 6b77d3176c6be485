#pragma once
#include "game/framework/IComponent.h"

namespace game {

struct MenuButtonsUIComponent : IComponent {
    enum class MenuButtonsUIID { UpgradeMagnet = 0, Collection = 1, Shop = 2, Maps = 3 };
};

}  // namespace game
