/*
 * Registers the state asset's fields with the type registry and declares id as its unique id.
 */
#include "game/world/ui/CountryState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/world/maps/MapGroup.h"

namespace game {

ZX_REGISTER(CountryState, ZX_BASES(engine::Asset), id, mapGroup, banner, displayName, desc);
ZX_UNIQUE_ID(CountryState, id);

}  // namespace game
