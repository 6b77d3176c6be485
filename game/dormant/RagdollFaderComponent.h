#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct RagdollFaderComponent : IComponent {};

class RagdollFaderComponentGroup : public ComponentGroup1<RagdollFaderComponentGroup, RagdollFaderComponent> {};

}  // namespace game
