/*
 * Asks the bus to make one health record damageable.
 */
#include "game/host/GEInvoker_SetHealthCanBeDamaged.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/dormant/HealthComponent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/common/SceneEvent.h"

namespace game {

void GEInvoker_SetHealthCanBeDamaged::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    HealthComponent* record = GEInvokerUtility::Resolve<HealthComponent>(healthEC);
    // The event carries the record and no flag, so this script can switch damage on but not off
    // again. The entity has to be converted by then, or the call has no effect.
    if (record && gameEvent->OnSetHealthCanBeDamaged) gameEvent->OnSetHealthCanBeDamaged(record);
}

ZX_REGISTER(GEInvoker_SetHealthCanBeDamaged, ZX_BASES(engine::Behaviour), healthEC);
ZX_SCENE_METHOD(GEInvoker_SetHealthCanBeDamaged, InvokeGE);

}  // namespace game
