/*
 * Registers the component and its tenjinBridge field with the engine's type registry.
 */
#include "game/services/TenjinBridgeComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/TenjinBridge.h"

namespace game {

ZX_REGISTER(TenjinBridgeComponent, ZX_BASES(game::IComponent), tenjinBridge);

}  // namespace game
