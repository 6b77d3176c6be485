#pragma once
#include "game/dormant/SpawnParamaters.h"
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct PFXTargetComponent;

// Entities with attachment points for pooled effects: spawns effects on chosen points and takes
// them back.
class PFXTargetSystem : public AGameSystem {
public:
    using SpawnParamaters = game::SpawnParamaters;

    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void ResetPos(PFXTargetComponent* target);
    void SpawnPFXOnTarget(PFXTargetComponent* target, const SpawnParamaters& parameters);
};

}  // namespace game
