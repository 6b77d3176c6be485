#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

struct UpgradeScreenUIShowerComponent;

// Opens an upgrade screen while the player stands in the area, and closes it when the player
// leaves.
class UpgradeScreenUIShowerSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnEnter(UpgradeScreenUIShowerComponent* shower, engine::Collider& other);
    void OnExit(UpgradeScreenUIShowerComponent* shower, engine::Collider& other);
};

}  // namespace game
