#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/machines/ResDotPoleSystem.h"
#include "game/save/SaveData.h"

namespace engine {
class Collider;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
class Entity;
class EntityComponent;
struct BuildingTransactorComponent;
struct ResCollectorComponent;

// Building pay points: the near and far triggers, item-by-item payment that speeds up over a
// stay, the price sign, completion (builder, converter, effects), keyed price multipliers and
// the per-map-group save records.
class BuildingTransactorSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    void EnableDetectable(BuildingTransactorComponent* c);
    void DisableDetectable(BuildingTransactorComponent* c);
    void Reset(BuildingTransactorComponent* c);
    void ReduceAnyPaidCount(BuildingTransactorComponent* c, int count);
    void AddPriceMultiplier(BuildingTransactorComponent* c, int key, float multiplier);
    void RemovePriceMultiplier(BuildingTransactorComponent* c, int key);

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void Setup(BuildingTransactorComponent* c, Entity& entity);

    void OnFarEnter(BuildingTransactorComponent* c, engine::Collider& other);
    void OnFarExit(BuildingTransactorComponent* c, engine::Collider& other);
    void OnNearEnter(BuildingTransactorComponent* c, engine::Collider& other);
    void OnNearExit(BuildingTransactorComponent* c, engine::Collider& other);
    static void StartTransaction(BuildingTransactorComponent* c, ResCollectorComponent* collector, float duration);
    static void StopTransaction(BuildingTransactorComponent* c);

    void DecreaseCooldownToPay(BuildingTransactorComponent* c, float deltaTime);
    void Pay(BuildingTransactorComponent* c);
    void PayAll(BuildingTransactorComponent* c);
    void SpawnTransferModelAndAnimation(BuildingTransactorComponent* c, EntityComponent* model, engine::Vector3 start);
    static void UpdateTransactionAnimations(BuildingTransactorComponent* c, float deltaTime);
    void SpawnCompletedVFX(BuildingTransactorComponent* c);

    void ShowResDotPole(BuildingTransactorComponent* c);
    void HideResDotPole(BuildingTransactorComponent* c);
    void UpdateResDotPole(BuildingTransactorComponent* c);
    void RemoveResDotPole(BuildingTransactorComponent* c);
    // The sign's data for the site, filled into one buffer kept across payments.
    const ResDotPoleData& FillResDotPoleData(const BuildingTransactorComponent* c);

    void LoadToComponent(BuildingTransactorComponent* c);
    void ApplyCurrentPaidPrices(BuildingTransactorComponent* c);
    void SaveFromComponent(BuildingTransactorComponent* c);
    SaveData::BuildingTransactorData* FindSaveData(const std::string& id) const;

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
    // The current map group's records, held from Load on.
    std::vector<SaveData::BuildingTransactorData>* buildingTransactorSaveDatas = nullptr;
    ResDotPoleData resDotPoleData{nullptr, {}, {}};
    // Kept across saves, so that saving a site allocates nothing once it has grown.
    std::vector<SaveData::ResCountData> paidPrices;
};

}  // namespace game
