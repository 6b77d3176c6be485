/*
 * Registers the configured fields of the record; its active flag, current sign and current player
 * are left out.
 */
#include "game/machines/StaticDotPoleShowerComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace game {

ZX_REGISTER(StaticDotPoleShowerComponent, ZX_BASES(game::IComponent), isInitiallyActive, icon, text, colliderProxy,
            showPos);

}  // namespace game
