/*
 * Sends the configured pull distance to the camera event of the bus, looking the bus up on each
 * call and doing nothing when it or the event is not set.
 */
#include "game/host/GEInvoker_PullCamera.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"

namespace game {

void GEInvoker_PullCamera::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (gameEvent && gameEvent->OnPullCamera) gameEvent->OnPullCamera(pullDistance);
}

ZX_REGISTER(GEInvoker_PullCamera, ZX_BASES(engine::Behaviour), pullDistance);
ZX_SCENE_METHOD(GEInvoker_PullCamera, InvokeGE);

}  // namespace game
