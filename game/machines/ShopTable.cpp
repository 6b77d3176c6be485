/*
 * Shows a given sprite on the table's renderer, doing nothing when none is set.
 */
#include "game/machines/ShopTable.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void ShopTable::SetIcon(engine::Sprite* icon) {
    if (engine::SpriteRenderer* renderer = iconSR.get()) renderer->sprite = icon;
}

ZX_REGISTER(ShopTable, ZX_BASES(engine::Behaviour), iconSR);

}  // namespace game
