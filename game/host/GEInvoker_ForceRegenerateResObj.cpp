/*
 * Asks the bus to regrow a resource object, first requesting initialization of the entity when the
 * holder has none.
 */
#include "game/host/GEInvoker_ForceRegenerateResObj.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"

namespace game {

void GEInvoker_ForceRegenerateResObj::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    EntityComponent* holder = resObjEC.get();
    if (!holder) return;
    // Has to come before Resolve, which returns null while the holder has no owner. With
    // callSpawnedEntityEvent off, such a holder ends in no regrowth request at all.
    if (callSpawnedEntityEvent && !holder->owner() && gameEvent->OnInitializeEntity)
        gameEvent->OnInitializeEntity(holder->ToEntity());
    ResObjComponent* resObj = GEInvokerUtility::Resolve<ResObjComponent>(resObjEC);
    if (resObj && gameEvent->OnForceRegenerateResObj) gameEvent->OnForceRegenerateResObj(resObj);
}

ZX_REGISTER(GEInvoker_ForceRegenerateResObj, ZX_BASES(engine::Behaviour), resObjEC, callSpawnedEntityEvent);
ZX_SCENE_METHOD(GEInvoker_ForceRegenerateResObj, InvokeGE);

}  // namespace game
