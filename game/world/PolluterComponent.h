/*
 * A component that holds no data beyond IComponent, with a group type over it.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PolluterComponent : IComponent {};

class PolluterComponentGroup : public ComponentGroup1<PolluterComponentGroup, PolluterComponent> {};

}  // namespace game
