/*
 * Declares the system that moves buff drops through their phases. Its working methods are private
 * because callers reach them through GameEvent slots bound in SetupEvents. Load supplies the saved
 * tutorial flags that set-up and collection consult.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/save/SaveData.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BuffContainer;
class EntityComponent;
struct BuffDropComponent;

// Buff drops: set-up, their drop, idle, collect and hide phases, throwing new ones and the
// free-first-time flags.
class BuffDropSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    // Returns null if nothing could be thrown, and callers must allow for that.
    BuffDropComponent* DropBuff(EntityComponent* prefab, engine::Vector3 from, engine::Vector3 to);
    void CollectBuffDrop(BuffDropComponent* drop, engine::Transform* end, float delay);
    // Considers only collectable drops of exactly this container; null if there are none.
    BuffDropComponent* GetNearestBuffDrop(engine::Vector3 position, BuffContainer* container);
    void SpawnVFX(BuffDropComponent* drop, const engine::Vector3& position);
    void RemoveVFX(BuffDropComponent* drop);
    void PlayAnimationIdle(BuffDropComponent* drop);
    void EndIdle(BuffDropComponent* drop);
    void ReturnToPool(BuffDropComponent* drop);

    // Points into the save data, not owned; null until Load.
    SaveData::TutorialData* tutorialData = nullptr;
};

}  // namespace game
