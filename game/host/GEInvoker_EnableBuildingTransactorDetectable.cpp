/*
 * Asks the bus to make one pay point detectable, resolving the record from the referenced entity
 * at call time. SetTarget may therefore change the target between calls, and the next call picks
 * it up.
 */
#include "game/host/GEInvoker_EnableBuildingTransactorDetectable.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/common/SceneEvent.h"

namespace game {

void GEInvoker_EnableBuildingTransactorDetectable::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    BuildingTransactorComponent* record = GEInvokerUtility::Resolve<BuildingTransactorComponent>(targetEC);
    // Without a converted entity or a set event the call does nothing, and nothing is remembered
    // for later.
    if (record && gameEvent->OnEnableBuildingTransactorDetectable) gameEvent->OnEnableBuildingTransactorDetectable(record);
}

ZX_REGISTER(GEInvoker_EnableBuildingTransactorDetectable, ZX_BASES(engine::Behaviour), targetEC);
ZX_SCENE_METHOD(GEInvoker_EnableBuildingTransactorDetectable, InvokeGE);

}  // namespace game
