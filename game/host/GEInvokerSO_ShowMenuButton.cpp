/*
 * Raises the show event for one menu button and, if configured, its notification event.
 */
#include "game/host/GEInvokerSO_ShowMenuButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"


namespace game {

void GEInvokerSO_ShowMenuButton::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    gameEvent->OnShowMenuButton(menuButtonsUIID);
    // Comes second, so the button's own event has been handled before its notification is raised.
    if (isShowNotif && gameEvent->OnShowMenuButtonNotif) gameEvent->OnShowMenuButtonNotif(menuButtonsUIID);
}

ZX_REGISTER(GEInvokerSO_ShowMenuButton, ZX_BASES(game::GEInvokerSO), menuButtonsUIID, isShowNotif);

}  // namespace game
