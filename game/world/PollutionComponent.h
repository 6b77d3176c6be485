/*
 * An empty component derived from IComponent, and the group type that takes it as parameter.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PollutionComponent : IComponent {};

class PollutionComponentGroup : public ComponentGroup1<PollutionComponentGroup, PollutionComponent> {};

}  // namespace game
