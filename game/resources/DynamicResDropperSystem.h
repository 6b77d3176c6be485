#pragma once
#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class Entity;
class EntityComponent;
struct DynamicResDropperComponent;
struct ResDropComponent;

// Spawns drops that copy the mesh of another object (the carried stack's models, fragments).
class DynamicResDropperSystem : public AGameSystem {
public:
    // The first dropper record set up in this game.
    DynamicResDropperComponent* component = nullptr;

    void SetupEvents() override;

    // The spawned drop is set up but not placed: the caller sets its position.
    ResDropComponent* OnSpawnDynamicResDrop(EntityComponent* prefab, engine::MeshRenderer* renderer,
                                            engine::MeshFilter* filter, engine::Vector3 scale);
    // Null while the scene has no dropper.
    ResDropComponent* OnSpawnDynamicResDropProp(engine::MeshRenderer* renderer, engine::MeshFilter* filter,
                                                engine::Vector3 scale);

private:
    // Keeps the first dropper set up, then stops listening.
    void OnSetupEntity(Entity* entity);
};

}  // namespace game
