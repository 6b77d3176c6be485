#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct ProgressUIComponent;

// The progress bar of the current map group, on the first bar record that is set up.
class ProgressUISystem : public AGameSystem {
public:
    ProgressUIComponent* component = nullptr;

    void SetupEvents() override;

    void ShowUI();
    void HideUI();
    void HideUIInstantly();
    void UpdateUI(int current, int max);

private:
    void OnSetupEntity(Entity* entity);
    void EnableCanvas();
    void DisableCanvas();
};

}  // namespace game
