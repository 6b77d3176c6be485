/*
 * Forwards a button reveal to the bus it is given, then an upgrade screen's tutorial when that is
 * switched on.
 */
#include "game/host/GEInvokerSO_ShowMenuButtonWithTutorial.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"


namespace game {

void GEInvokerSO_ShowMenuButtonWithTutorial::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    gameEvent->OnShowMenuButtonWithTutorial(menuButtonsUIID);
    // The button goes first; the tutorial needs both the flag, which is on by default, and a set
    // event.
    if (isShowUpgradeScreenUITutorial && gameEvent->OnShowUpgradeScreenUITutorial)
        gameEvent->OnShowUpgradeScreenUITutorial(showTutorialForUpgradeScreenUIID);
}

ZX_REGISTER(GEInvokerSO_ShowMenuButtonWithTutorial, ZX_BASES(game::GEInvokerSO), menuButtonsUIID, isShowUpgradeScreenUITutorial, showTutorialForUpgradeScreenUIID);

}  // namespace game
