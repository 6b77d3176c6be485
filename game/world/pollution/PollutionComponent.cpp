/*
 * Registers the pollution record's set-up fields with the type registry; runtime state such as
 * isPolluted is left out.
 */
#include "game/world/pollution/PollutionComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PollutionComponent, ZX_BASES(game::IComponent), canInitiallyBePolluted, colliderProxy, pollutedRenderers,
            colorPropertyName, pollutedVFXs);

}  // namespace game
