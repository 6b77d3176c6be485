/*
 * Registers the chances window's record and its fields, and includes the full definitions of the
 * types that the record's header only declares by name.
 */
#include "game/shop/CollectionProbabilityUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionProbability.h"

namespace game {

ZX_REGISTER(CollectionProbabilityUIComponent, ZX_BASES(game::IComponent), canvasGroup, windowRoot, packNameText,
            collectionList, closeButtons, collectionProbabilityContentRoot, collectionProbabilityPrefab);

}  // namespace game
