#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
struct PurchaseOrder;
}

namespace game {

class Entity;
struct TenjinBridgeComponent;

// Reports completed store purchases to the attribution client, one transaction per cart item.
class TenjinBridgeSystem : public AGameSystem {
public:
    TenjinBridgeComponent* component = nullptr;

    void SetupEvents() override;
    void Transaction(const engine::PurchaseOrder& order);

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game
