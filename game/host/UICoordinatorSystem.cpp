/*
 * Finds the UI coordinator's component among the entities being set up and turns one bus event
 * into the hide commands of the single panels. The two jobs are independent: hiding works without
 * the component.
 */
#include "game/host/UICoordinatorSystem.h"

#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/host/UICoordinatorComponent.h"

namespace game {

void UICoordinatorSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&UICoordinatorSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnHideAllFullscreenUIs, engine::Bind<&UICoordinatorSystem::HideAllFullscreenUIs>(this));
}

void UICoordinatorSystem::OnSetupEntity(Entity* entity) {
    if (component || !entity->HasComponent<UICoordinatorComponent>()) return;
    component = entity->GetComponent<UICoordinatorComponent>();
    Disconnect(gameEvent->OnSetupEntity);
}

// The hide commands go out whichever panel asked, so a panel raises this before it opens; raised
// afterwards, it would close that panel too.
void UICoordinatorSystem::HideAllFullscreenUIs() {
    GameEvent& bus = *gameEvent;
    bus.OnHideUpgradeScreenUIs();
    bus.OnHideNextMapUI();
    bus.OnHideBagUI();
    bus.OnHideSettingsPanel();
    bus.OnHideRestartPanel();
    bus.OnHideVehicleFuelPromptUI();
    bus.OnHideMapsUI();
}

}  // namespace game
