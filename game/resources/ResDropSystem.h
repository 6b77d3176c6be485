/*
 * Declares the system behind world drops; state of a single drop stays in its component, while the
 * system holds the chunk of drop groups, the save list and an id index into it. SetupEvents binds
 * several of the public methods to game events, so callers can reach them without holding the
 * system. Until Load has run, reading and writing collected flags does nothing.
 */
#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/GetResDropParameters.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"

namespace engine {
class Transform;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
class EntityComponent;
struct ResDropComponent;
class ObjectDropAnimation;

// World drops: set-up, the landing, idle, hide and collect phases, and the saved collected flag.
class ResDropSystem : public AGameSystem, public IUpdateSystem {
public:
    using GetResDropParameters = ::game::GetResDropParameters;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

    void Setup(ResDropComponent* drop);
    void SetTrueCanBeCollected(ResDropComponent* drop);
    void SpawnVFX(ResDropComponent* drop, const engine::Vector3& position);
    void RemoveVFX(ResDropComponent* drop);
    // The Play methods return the phase they made current. It points into the component and is
    // initialized afresh when the same phase starts again.
    ObjectDropAnimation* PlayAnimationDrop(ResDropComponent* drop, const engine::Vector3& start,
                                           const engine::Vector3& endWithOffset);
    ObjectDropAnimation* PlayAnimationIdle(ResDropComponent* drop);
    ObjectDropAnimation* PlayAnimationHide(ResDropComponent* drop);
    ObjectDropAnimation* PlayAnimationCollect(ResDropComponent* drop, engine::Transform* end, float delay);
    // Takes the end without the idle height, which is added inside. Returns null if the prefab has
    // no drop component or nothing could be spawned.
    ResDropComponent* Drop(EntityComponent* prefab, engine::Vector3 start, engine::Vector3 end);
    void Collect(ResDropComponent* drop, engine::Transform* end, float delay);
    void SetAsCollected(ResDropComponent* drop);
    engine::Transform* GetOverrideEndPos(ResDropComponent* drop, engine::Transform* end);
    void LoadToComponent(ResDropComponent* drop);
    void SaveFromComponent(ResDropComponent* drop);
    ResDropComponent* GetNearestResDrop(const GetResDropParameters& parameters);
    static bool CheckResDropByParameters(const ResDropComponent& drop, const GetResDropParameters& parameters);
    std::vector<ResDropComponent*> GetAllResDrops();

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void EndIdle(ResDropComponent* drop);
    void ReturnToPool(ResDropComponent* drop);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
    // The current map group's list, held from Load on; entries are appended in place, so the
    // id map keeps indexes rather than addresses.
    std::vector<SaveData::ResDropData>* resDropDatas = nullptr;
    // Drop id to index in resDropDatas; Load rebuilds it and SaveFromComponent extends it, and
    // both containers have to change together.
    std::unordered_map<int, size_t> resDropDataMap;
};

}  // namespace game
