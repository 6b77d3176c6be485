#include "game/machines/ShopTable.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void ShopTable::SetIcon(engine::Sprite* icon) {
    if (engine::SpriteRenderer* renderer = iconRenderer.get()) renderer->sprite = icon;
}

ZX_REGISTER(ShopTable, ZX_BASES(engine::Behaviour), iconRenderer);

}  // namespace game
