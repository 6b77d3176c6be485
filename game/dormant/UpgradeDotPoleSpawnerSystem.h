#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/RecordHandle.h"

namespace game {

class Entity;
class UpgradeDotPoleSpawnParameter;
struct UpgradeDotPoleComponent;
struct UpgradeDotPoleSpawnerComponent;

// Takes upgrade poles from the pool onto the screen canvas and gives them back after hiding.
class UpgradeDotPoleSpawnerSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    UpgradeDotPoleComponent* SpawnUpgradeDotPole(const UpgradeDotPoleSpawnParameter& parameter);
    void RemoveUpgradeDotPole(UpgradeDotPoleComponent* pole);

    RecordHandle<UpgradeDotPoleSpawnerComponent> component;
};

}  // namespace game
