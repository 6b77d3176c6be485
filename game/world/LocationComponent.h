/*
 * Declares the location component and the group type built over it through ComponentGroup1.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct LocationComponent : IComponent {};

class LocationComponentGroup : public ComponentGroup1<LocationComponentGroup, LocationComponent> {};

}  // namespace game
