/*
 * Fires a scene event; an authored call that fails is logged and the remaining calls still run.
 */
#include "game/common/SceneEvent.h"

#include <string>

#include "engine/core/Debug.h"

namespace game {

void SceneEvent::Invoke() const {
    for (const SceneEventCall& call : calls) {
        if (!call.target) continue;
        if (!call.Invoke())
            engine::Debug::LogError("SceneEvent: '" + call.TargetName() + "' has no method '" + call.method + "'");
    }
    listeners_.Invoke();
}

}  // namespace game
