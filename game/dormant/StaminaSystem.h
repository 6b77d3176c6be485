#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct StaminaComponent;

// Stamina changes only through its commands: no drain over time and no regeneration. The bar
// shows while stamina is below the maximum; the player's run ends at 0.
class StaminaSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void IncreaseStamina(StaminaComponent* stamina, int amount);
    void ReduceStamina(StaminaComponent* stamina, int amount);
    int SetMaxStaminaIncrement(StaminaComponent* stamina, int increment);
    void RemoveMaxStaminaIncrement(StaminaComponent* stamina, int key);
    void ShowBar(StaminaComponent* stamina);
    void ShowOrHideBar(StaminaComponent* stamina);
    static void RecomputeMax(StaminaComponent* stamina);
};

}  // namespace game
