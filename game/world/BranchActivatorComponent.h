/*
 * Declares the branch activator component and the group type built over it through
 * ComponentGroup1.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BranchActivatorComponent : IComponent {};

class BranchActivatorComponentGroup : public ComponentGroup1<BranchActivatorComponentGroup, BranchActivatorComponent> {};

}  // namespace game
