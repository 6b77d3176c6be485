/*
 * Passes the configured upgrade screen id to the tutorial event of the bus it is handed, and does
 * nothing when that bus is null.
 */
#include "game/host/GEInvokerSO_ShowUpgradeScreenUITutorial.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"


namespace game {

void GEInvokerSO_ShowUpgradeScreenUITutorial::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    gameEvent->OnShowUpgradeScreenUITutorial(showTutorialForUpgradeScreenUIID);
}

ZX_REGISTER(GEInvokerSO_ShowUpgradeScreenUITutorial, ZX_BASES(game::GEInvokerSO), showTutorialForUpgradeScreenUIID);

}  // namespace game
