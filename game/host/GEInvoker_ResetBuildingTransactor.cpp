/*
 * Requests a reset of one pay point over the bus; the reset itself is left to whatever handles the
 * event.
 */
#include "game/host/GEInvoker_ResetBuildingTransactor.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/common/SceneEvent.h"

namespace game {

void GEInvoker_ResetBuildingTransactor::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    BuildingTransactorComponent* record = GEInvokerUtility::Resolve<BuildingTransactorComponent>(targetEC);
    // The handler gets the record, not the holder, so an entity without a
    // BuildingTransactorComponent does not reach it.
    if (record && gameEvent->OnResetBuildingTransactor) gameEvent->OnResetBuildingTransactor(record);
}

ZX_REGISTER(GEInvoker_ResetBuildingTransactor, ZX_BASES(engine::Behaviour), targetEC);
ZX_SCENE_METHOD(GEInvoker_ResetBuildingTransactor, InvokeGE);

}  // namespace game
