#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResFlyComponent : IComponent {};

class ResFlyComponentGroup : public ComponentGroup1<ResFlyComponentGroup, ResFlyComponent> {};

}  // namespace game
