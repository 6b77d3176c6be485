#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct BagUIComponent;

// The bag screen: lists what the player carries when opened. Not created by the host.
class BagUISystem : public AGameSystem {
public:
    BagUIComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;
    void OnDestroy() override;

    void ShowUI();
    void HideUI();

private:
    void OnSetupEntity(Entity* entity);
    void RebuildItems();
};

}  // namespace game
