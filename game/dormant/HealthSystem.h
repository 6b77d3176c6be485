#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace engine {
class Transform;
}

namespace game {

class EntityComponent;
struct HealthComponent;

// Hit points, damage, death, healing, knock-back and resurrection of entities, told to the
// entity's other records through the health's per-entity events.
class HealthSystem : public AGameSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;
    // The current map group's own list once loaded, so entries go straight into the save tree.
    std::vector<SaveData::HealthData>* healthSaveDatas = &ownHealthSaveDatas;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;

private:
    void SetupComponent(ComponentGroup* group);
    void ResetRuntimeData(HealthComponent* h);
    void Setup(HealthComponent* h);

    void CheckImmunityThenApplyDamage(HealthComponent* h, int damage);
    void ApplyDamage(HealthComponent* h, int damage);
    void ApplyDamageUntilDie(HealthComponent* h);
    void ApplyForce(HealthComponent* h, engine::Vector3 force);
    void Die(HealthComponent* h);
    void DieWhenLoaded(HealthComponent* h);
    void HideAsDead(HealthComponent* h);
    void Heal(HealthComponent* h, int increment);
    void Resurrect(HealthComponent* h);
    void SetUpgradedHealth(HealthComponent* h, int value);
    void UpdateHealthImmunityTime(HealthComponent* h, float extra);
    void ReinitializeHealthMeshes(HealthComponent* h);
    void PlayDamagedAnimation(HealthComponent* h);

    void UpdateMeshByHealth(HealthComponent* h);
    void PlayMeshColorAnimation(HealthComponent* h, engine::Color color, const engine::AnimationCurve& curve,
                                float duration);
    void PlayRessurectedAnimation(HealthComponent* h);
    void CancelAnimation(HealthComponent* h);

    void UpdateHealthBar(HealthComponent* h);
    void RemoveHealthBar(HealthComponent* h);
    void RemoveHealthBarSilently(HealthComponent* h);
    void UpdateOrHideSilentlyHealthBar(HealthComponent* h);

    // A pooled entity of the template at the position with identity rotation and unit scale,
    // initialised; nothing without a template.
    void SpawnAt(EntityComponent* prefab, engine::Vector3 position);

    void LoadToComponent(HealthComponent* h);
    // Keeps the map group's entry for this health in step with it: absent at full health, the
    // current health while hurt, 0 once dead.
    void SaveFromComponent(const HealthComponent* h);

    std::vector<SaveData::HealthData> ownHealthSaveDatas;
};

}  // namespace game
