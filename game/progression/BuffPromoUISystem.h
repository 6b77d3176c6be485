#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class BuffPromo;
class Entity;
struct BuffPromoUIComponent;

// Pops promotion offers up in turns: the first after an initial delay, then one per interval
// while a panel is free, and a rest after as many shown offers as there are panels.
class BuffPromoUISystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupEntity(Entity* entity);
    bool TryShowPromo();
    void ShowAds(BuffPromo* promo);
    void OnPanelHidden();

    BuffPromoUIComponent* component = nullptr;
};

}  // namespace game
