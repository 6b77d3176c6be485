/*
 * Registers the card holder type, with collectionList as its one listed field.
 */
#include "game/shop/CollectorComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/shop/CollectionList.h"

namespace game {

ZX_REGISTER(CollectorComponent, ZX_BASES(game::IComponent), collectionList);

}  // namespace game
