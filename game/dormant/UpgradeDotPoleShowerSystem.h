#pragma once
#include "game/framework/AGameSystem.h"
#include "game/progression/UpgradeHolderComponent.h"

namespace engine {
class Collider;
}

namespace game {

class Entity;
struct ResCollectorComponent;
struct UpgradeDotPoleShowerComponent;

// Opens an upgrade pole over a shower's point while a holder of its upgrade stands in its active
// volume; a static price pole on the same entity gives way meanwhile.
class UpgradeDotPoleShowerSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void Activate(UpgradeDotPoleShowerComponent* shower);
    void Deactivate(UpgradeDotPoleShowerComponent* shower);
    void OnEnter(UpgradeDotPoleShowerComponent* shower, engine::Collider& other);
    void OnExit(UpgradeDotPoleShowerComponent* shower, engine::Collider& other);
    void Show(UpgradeDotPoleShowerComponent* shower, UpgradeHolderComponent* holder, ResCollectorComponent* collector,
              UpgradeHolderComponent::UpgradeRuntime* runtime);
    void Hide(UpgradeDotPoleShowerComponent* shower);
};

}  // namespace game
