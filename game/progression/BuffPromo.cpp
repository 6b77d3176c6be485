/*
 * Registers the promo asset and its list type by field name; neither has logic beyond the header's
 * getters.
 */
#include "game/progression/BuffPromo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/progression/BuffContainer.h"

namespace game {

ZX_REGISTER(BuffPromo, ZX_BASES(engine::Asset), id, buffContainer, icon, title, useDynamicData, bgOutlineColor,
            bgColor);
ZX_REGISTER(BuffPromoList, ZX_BASES(engine::Asset), buffPromos);

}  // namespace game
