/*
 * Finds skins by id and registers the fields of both skin assets with the type registry.
 */
#include "game/dormant/PlayerSkin.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace game {

// Searches in list order and skips null entries. On a miss `out` becomes null, so a caller's
// earlier value does not survive.
bool PlayerSkinList::TryGet(const std::string& id, PlayerSkin*& out) const {
    for (PlayerSkin* skin : skinList)
        if (skin && skin->id == id) {
            out = skin;
            return true;
        }
    out = nullptr;
    return false;
}

ZX_REGISTER(PlayerSkin, ZX_BASES(engine::Asset), id, skinPrefab, icon, fullPreview, minimumLevel, baseMaxHealth,
            attackFeatures, closeAttackBaseAttack, tapAttackBaseAttack);
ZX_REGISTER(PlayerSkinList, ZX_BASES(engine::Asset), skinList);

}  // namespace game
