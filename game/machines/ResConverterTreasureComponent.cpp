/*
 * Registers the grinder's configured fields with the type registry; its running state, such as the
 * queue and the remaining wait, is not listed.
 */
#include "game/machines/ResConverterTreasureComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResConverterTreasureComponent, ZX_BASES(game::IComponent), isSaveable, id, isInitiallyActive,
            baseConvertDuration, targetTreasures, features, defaultTreasureIcon);
ZX_NON_NEGATIVE(ResConverterTreasureComponent, baseConvertDuration);

}  // namespace game
