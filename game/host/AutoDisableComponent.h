/*
 * Pairs a record that adds no fields with a group built on that single type.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct AutoDisableComponent : IComponent {};

class AutoDisableComponentGroup : public ComponentGroup1<AutoDisableComponentGroup, AutoDisableComponent> {};

}  // namespace game
