#pragma once
#include "game/framework/AGameSystem.h"
#include "game/ui/PopUpParameter.h"

namespace game {

class PopUpUISystem : public AGameSystem {
public:
    using PopUpParameter = ::game::PopUpParameter;
    using PopUpParameter_Special = ::game::PopUpParameter_Special;
};

}  // namespace game
