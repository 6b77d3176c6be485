/*
 * Answers the scene call with an error in the log and nothing else, so a scene still wired to it
 * shows up there.
 */
#include "game/host/GEInvoker_ShowGameOverUI.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"

namespace game {

void GEInvoker_ShowGameOverUI::InvokeGE() {
    engine::Debug::LogError("GameOverUI system is being archived; Add it to GameManager if required");
}

ZX_REGISTER(GEInvoker_ShowGameOverUI, ZX_BASES(engine::Behaviour));
ZX_SCENE_METHOD(GEInvoker_ShowGameOverUI, InvokeGE);

}  // namespace game
