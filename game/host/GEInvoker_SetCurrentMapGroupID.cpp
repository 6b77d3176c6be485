/*
 * Switches the current map group over the bus and then, if wanted, requests a reload of the game.
 */
#include "game/host/GEInvoker_SetCurrentMapGroupID.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/world/maps/Map.h"

namespace game {

void GEInvoker_SetCurrentMapGroupID::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    // The group has to be set before the reload, which would otherwise go ahead with the previous
    // one.
    if (map && gameEvent->OnSetCurrentMapGroupID) gameEvent->OnSetCurrentMapGroupID(map->GroupID());
    if (reloadGame && gameEvent->OnReloadGame) gameEvent->OnReloadGame();
}

ZX_REGISTER(GEInvoker_SetCurrentMapGroupID, ZX_BASES(engine::Behaviour), map, reloadGame);
ZX_SCENE_METHOD(GEInvoker_SetCurrentMapGroupID, InvokeGE);

}  // namespace game
