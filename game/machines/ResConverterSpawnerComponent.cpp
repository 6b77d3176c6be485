/*
 * Makes the component's fields and its IComponent base known to the type registry and declares
 * that two of them, a count and a duration, may not be negative.
 */
#include "game/machines/ResConverterSpawnerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER(ResConverterSpawnerComponent, ZX_BASES(game::IComponent), spawnToDisplayModelEveryCount,
            overrideToDisplayModel, toDisplayModelParent, collectCollider, collectDelayDuration,
            collectDelaySlowedDownMultiplier);
ZX_NON_NEGATIVE(ResConverterSpawnerComponent, spawnToDisplayModelEveryCount, collectDelayDuration);

}  // namespace game
