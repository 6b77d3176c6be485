#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/RecordHandle.h"

namespace engine {
class Transform;
}

namespace game {

class Entity;
class EntityComponent;
struct StaminaBarComponent;
struct StaminaUIComponent;

// Spawns stamina bars from the pool, the scene's default template when none is given.
class StaminaUISystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    StaminaBarComponent* SpawnStaminaBar(EntityComponent* prefab, engine::Transform* pos);

    RecordHandle<StaminaUIComponent> component;
};

}  // namespace game
