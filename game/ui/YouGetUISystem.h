#pragma once
#include "game/framework/AGameSystem.h"
#include "game/ui/YouGetShowParameters.h"

namespace game {

class Entity;
struct YouGetUIComponent;

// The reward dialog: shows what the player gets and grants it only when a Get button is pressed.
// A request that arrives while another is on screen waits behind it and is shown once the first
// has been taken and has faded out, so every request's reward runs once.
class YouGetUISystem : public AGameSystem {
public:
    using ShowParameters = YouGetShowParameters;

    YouGetUIComponent* component = nullptr;

    void SetupEvents() override;
    void OnDestroy() override;

    void ShowUI(ShowParameters parameters);
    void OnGetClicked();

private:
    void OnSetupEntity(Entity* entity);
    void Present(ShowParameters parameters);
    void CancelHide();
    void SetButtonsInteractable(bool value);
    void SetCanvasGroup(bool value);
    void AfterHide();
};

}  // namespace game
