/*
 * A component type with an empty body, and the ComponentGroup1 subtype that is built on it.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PollutionAreaComponent : IComponent {};

class PollutionAreaComponentGroup : public ComponentGroup1<PollutionAreaComponentGroup, PollutionAreaComponent> {};

}  // namespace game
