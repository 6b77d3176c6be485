#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct RagdollActivatorComponent : IComponent {};

class RagdollActivatorComponentGroup : public ComponentGroup1<RagdollActivatorComponentGroup, RagdollActivatorComponent> {};

}  // namespace game
