/*
 * Sends one bus request per listed pay point, each resolved on its own as the loop reaches it.
 */
#include "game/host/GEInvoker_EnableBuildingTransactorDetectableList.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/machines/BuildingTransactorComponent.h"

namespace game {

void GEInvoker_EnableBuildingTransactorDetectableList::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    for (const engine::Ref<EntityComponent>& target : targetECs) {
        auto* record = GEInvokerUtility::Resolve<BuildingTransactorComponent>(target);
        // An entry that is unset, not converted yet or lacks the record is passed over without
        // stopping the rest: of three entries with the second empty, the first and third are still
        // sent.
        if (record && gameEvent->OnEnableBuildingTransactorDetectable) gameEvent->OnEnableBuildingTransactorDetectable(record);
    }
}

ZX_REGISTER(GEInvoker_EnableBuildingTransactorDetectableList, ZX_BASES(engine::Behaviour), targetECs);
ZX_SCENE_METHOD(GEInvoker_EnableBuildingTransactorDetectableList, InvokeGE);

}  // namespace game
