/*
 * Registers the key asset with a unique id, then the keyed values, where the typed kinds list just
 * value because resMeta belongs to their base.
 */
#include "game/resources/ResMeta.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/shop/CollectionPack.h"

namespace game {

ZX_REGISTER(ResMeta, ZX_BASES(engine::Asset), id);
ZX_UNIQUE_ID(ResMeta, id);
ZX_REGISTER(ResMetaValue, ZX_NO_BASES, resMeta);
ZX_REGISTER(ResMetaInt, ZX_BASES(game::ResMetaValue), value);
ZX_REGISTER(ResMetaCollectionPack, ZX_BASES(game::ResMetaValue), value);
ZX_REGISTER(ResMetaSprite, ZX_BASES(game::ResMetaValue), value);

}  // namespace game
