/*
 * Fires the big camera shake event, on request or from enabling, through one shared method.
 */
#include "game/host/GEInvoker_PlayCameraVFXShake.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"

namespace game {

void GEInvoker_PlayCameraVFXShake::OnEnable() {
    if (invokeOnEnable) InvokeGE();
}

void GEInvoker_PlayCameraVFXShake::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    // On enabling, the host may not have its bus yet; the shake is then skipped and not made up
    // later.
    if (gameEvent && gameEvent->OnPlayCameraVFXShakeBig) gameEvent->OnPlayCameraVFXShakeBig();
}

ZX_REGISTER(GEInvoker_PlayCameraVFXShake, ZX_BASES(engine::Behaviour), invokeOnEnable);
ZX_SCENE_METHOD(GEInvoker_PlayCameraVFXShake, InvokeGE);

}  // namespace game
