/*
 * Looks the bus up once and hands it to each listed action asset in list order.
 */
#include "game/host/GEInvoker_RunAssets.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/host/GEInvokerSO.h"
#include "game/host/GEInvokerUtility.h"

namespace game {

void GEInvoker_RunAssets::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    // Empty slots are skipped, so they do not stop the later ones.
    for (GEInvokerSO* invoker : invokers)
        if (invoker) invoker->InvokeGE(gameEvent);
}

ZX_REGISTER(GEInvoker_RunAssets, ZX_BASES(engine::Behaviour), invokers);
ZX_SCENE_METHOD(GEInvoker_RunAssets, InvokeGE);

}  // namespace game
