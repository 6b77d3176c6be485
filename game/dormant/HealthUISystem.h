#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Transform;
}

namespace game {

class Entity;
class EntityComponent;
struct HealthBarComponent;
struct HealthUIComponent;

// Spawns health bars from the scene's default template or a given one.
class HealthUISystem : public AGameSystem {
public:
    // The scene's bar settings: the first entity set up that carries them.
    HealthUIComponent* component = nullptr;

    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    HealthBarComponent* SpawnHealthBar(EntityComponent* prefab, engine::Transform* pos);
};

}  // namespace game
