/*
 * Registers the healing area's authored fields; the running cooldown and the list of healths stay
 * out as run-time state.
 */
#include "game/dormant/HealingAreaComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/dormant/ResObjTag.h"

namespace game {

ZX_REGISTER(HealingAreaComponent, ZX_BASES(game::IComponent), colliderProxy, cooldownDuration, targetType, targetTags);
ZX_NON_NEGATIVE(HealingAreaComponent, cooldownDuration);

}  // namespace game
