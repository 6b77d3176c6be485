/*
 * Raises the activation event once for each listed screen id.
 */
#include "game/host/GEInvokerSO_ActivateUpgradeScreen.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"


namespace game {

// A null bus, an event without a handler or an empty list ends the action without effect; a
// repeated id is raised again.
void GEInvokerSO_ActivateUpgradeScreen::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    if (!gameEvent->OnActivateUpgradeScreenUI) return;
    for (UpgradeScreenUIComponent::UpgradeScreenUIID id : upgradeScreenUIIDs) gameEvent->OnActivateUpgradeScreenUI(id);
}

ZX_REGISTER(GEInvokerSO_ActivateUpgradeScreen, ZX_BASES(game::GEInvokerSO), upgradeScreenUIIDs);

}  // namespace game
