/*
 * Registers the component type together with its reference to the bridge script.
 */
#include "game/services/ByteBrewBridgeComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/ByteBrewBridge.h"

namespace game {

ZX_REGISTER(ByteBrewBridgeComponent, ZX_BASES(game::IComponent), byteBrewBridge);

}  // namespace game
