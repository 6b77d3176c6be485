/*
 * Turns a scene call into a bus request to complete one building, passing the builder record found
 * on the referenced entity.
 */
#include "game/host/GEInvoker_BuildBuilder.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/common/SceneEvent.h"

namespace game {

void GEInvoker_BuildBuilder::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    BuildingBuilderComponent* record = GEInvokerUtility::Resolve<BuildingBuilderComponent>(targetBuildingBuilder);
    // A holder not converted yet gives no record, so the call is dropped, not queued; it has to be
    // made again once the entity exists.
    if (record && gameEvent->OnBuildBuildingCompletely) gameEvent->OnBuildBuildingCompletely(record);
}

ZX_REGISTER(GEInvoker_BuildBuilder, ZX_BASES(engine::Behaviour), targetBuildingBuilder);
ZX_SCENE_METHOD(GEInvoker_BuildBuilder, InvokeGE);

}  // namespace game
