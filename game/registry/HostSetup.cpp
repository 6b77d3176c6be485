/*
 * Packs the addresses of CreateSystems and InitECSDefinition into a HostSetup without calling
 * either.
 */
#include "game/registry/HostSetup.h"

#include "game/registry/ComponentRegistry.h"
#include "game/registry/SystemRegistry.h"

namespace game::registry {

HostSetup GameHostSetup() { return HostSetup{&CreateSystems, &InitECSDefinition}; }

}  // namespace game::registry
