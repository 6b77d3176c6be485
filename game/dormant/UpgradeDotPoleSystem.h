#pragma once
#include <functional>

#include "game/dormant/UpgradeDotPoleSpawnParameter.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

struct UpgradeDotPoleComponent;

// Fills an upgrade pole with its upgrade's level and costs, sells the next level from its button,
// animates it in and out, and keeps it over its world point on the screen.
class UpgradeDotPoleSystem : public AGameSystem, public IUpdateSystem {
public:
    using SpawnParameter = UpgradeDotPoleSpawnParameter;
    // Seconds from the hide to the pole's return to its pool.
    static constexpr float HIDE_DURATION = 0.5f;

    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupComponent(ComponentGroup* group);
    void InitializeUpgradeDotPole(UpgradeDotPoleComponent* pole, const SpawnParameter& parameter);
    void DeinitializeUpgradeDotPole(UpgradeDotPoleComponent* pole, std::function<void()> onHidden);
    void UpdatePole(UpgradeDotPoleComponent* pole, const SpawnParameter& parameter);
    void Buy(UpgradeDotPoleComponent* pole, const SpawnParameter& parameter);
    static void Place(UpgradeDotPoleComponent* pole);
};

}  // namespace game
