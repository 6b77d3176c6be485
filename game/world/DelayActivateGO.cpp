/*
 * Switches a list of objects on after a delay, started through a scene method.
 */
#include "game/world/DelayActivateGO.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"

namespace game {

void DelayActivateGO::ActivateGOs() {
    // The list is read when the wait ends, not when it starts, and null entries are skipped then.
    corvash::CoroutineUtility::StartDelay(*this, delay, [this] {
        for (const auto& go : gos)
            if (go) go->SetActive(true);
    });
}

ZX_REGISTER(DelayActivateGO, ZX_BASES(engine::Behaviour), delay, gos);
ZX_NON_NEGATIVE(DelayActivateGO, delay);
ZX_SCENE_METHOD(DelayActivateGO, ActivateGOs);

}  // namespace game
