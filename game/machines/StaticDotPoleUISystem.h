#pragma once
#include "game/framework/AGameSystem.h"
#include "game/machines/StaticDotPoleSystem.h"

namespace game {

class Entity;
struct StaticDotPoleComponent;
struct StaticDotPoleUIComponent;

// Spawns the machine signs under their canvas holder and returns removed ones to the pool.
class StaticDotPoleUISystem : public AGameSystem {
public:
    // Null until the first entity that carries the holder record is set up.
    StaticDotPoleUIComponent* component = nullptr;

    void SetupEvents() override;

    StaticDotPoleComponent* SpawnStaticDotPole(const StaticDotPoleData& data);
    void RemoveStaticDotPole(StaticDotPoleComponent* pole);

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game
