/*
 * An empty component that adds no data to IComponent, and the group type built on it.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct MoveComponent : IComponent {};

class MoveComponentGroup : public ComponentGroup1<MoveComponentGroup, MoveComponent> {};

}  // namespace game
