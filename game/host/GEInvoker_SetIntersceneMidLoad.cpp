/*
 * Reports a spawn point's current position to the bus for a later entry into the map group.
 */
#include "game/host/GEInvoker_SetIntersceneMidLoad.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"

namespace game {

void GEInvoker_SetIntersceneMidLoad::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    engine::Transform* spawn = playerSpawnPos.get();
    // The transform is needed only during this call; an unset or destroyed one sends nothing.
    if (gameEvent && spawn) gameEvent->OnSetIntersceneMidLoad(spawn->position());
}

ZX_REGISTER(GEInvoker_SetIntersceneMidLoad, ZX_BASES(engine::Behaviour), playerSpawnPos);
ZX_SCENE_METHOD(GEInvoker_SetIntersceneMidLoad, InvokeGE);

}  // namespace game
