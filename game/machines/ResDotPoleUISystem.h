#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
class EntityComponent;
struct ResDotPoleComponent;
struct ResDotPoleUIComponent;

// Spawns the price signs under their canvas holder and returns completed ones to the pool.
class ResDotPoleUISystem : public AGameSystem {
public:
    // Null until the first entity that carries the holder record is set up.
    ResDotPoleUIComponent* component = nullptr;

    void SetupEvents() override;

    ResDotPoleComponent* SpawnResDotPole();
    ResDotPoleComponent* SpawnCustomResDotPole(EntityComponent* prefab);
    void RemoveResDotPoleCompleted(ResDotPoleComponent* pole);

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game
