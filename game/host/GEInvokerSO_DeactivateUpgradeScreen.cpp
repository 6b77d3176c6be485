/*
 * Raises the deactivation event once for each listed screen id.
 */
#include "game/host/GEInvokerSO_DeactivateUpgradeScreen.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"


namespace game {

// With a null bus, no handler or an empty list nothing is raised; ids already raised are not
// filtered out.
void GEInvokerSO_DeactivateUpgradeScreen::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    if (!gameEvent->OnDeactivateUpgradeScreenUI) return;
    for (UpgradeScreenUIComponent::UpgradeScreenUIID id : upgradeScreenUIIDs) gameEvent->OnDeactivateUpgradeScreenUI(id);
}

ZX_REGISTER(GEInvokerSO_DeactivateUpgradeScreen, ZX_BASES(game::GEInvokerSO), upgradeScreenUIIDs);

}  // namespace game
