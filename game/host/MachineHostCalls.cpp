/*
 * Asks the running game, through its event, to make a machine's next building transactor
 * detectable, and does nothing when the transactor, the game event or its handler is absent.
 */
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/machines/Machine.h"
#include "game/common/SceneEvent.h"

namespace game {

void Machine::EnableNextBuildingTransactor() {
    if (!nextBuildingTransactorToEnable) return;
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (gameEvent && gameEvent->OnEnableBuildingTransactorDetectable)
        gameEvent->OnEnableBuildingTransactorDetectable(nextBuildingTransactorToEnable);
}

ZX_SCENE_METHOD(Machine, EnableNextBuildingTransactor);

}  // namespace game
