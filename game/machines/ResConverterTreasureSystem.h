#pragma once
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/save/SaveData.h"

namespace game {

class ComponentChunk;
class Entity;
struct ResCollectorComponent;
class ResItem;
struct ResConverterTreasureComponent;

// Treasure grinders: the queue of paid treasures, opening the head every period, activation and
// the per-map-group save records.
class ResConverterTreasureSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

    void StartPayingToConvert(ResConverterTreasureComponent* grinder, ResItem* treasure);
    // Seconds; the same key replaces its earlier increment.
    static void AddConvertDurationIncrement(ResConverterTreasureComponent* grinder, int key, float increment);
    static void RemoveConvertDurationIncrement(ResConverterTreasureComponent* grinder, int key);

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void Activate(ResConverterTreasureComponent* grinder);
    void Deactivate(ResConverterTreasureComponent* grinder);
    void LoadGrinder(ResConverterTreasureComponent* grinder);
    void OpenHead(ResConverterTreasureComponent* grinder);
    // Opens the treasure's pack with its worth, or credits the worth alone.
    void Deliver(ResConverterTreasureComponent* grinder, ResItem* treasure, Entity& recipient,
                 ResCollectorComponent* collector);
    SaveData::ResConverterTreasureData* FindSaveData(const std::string& id) const;

    ComponentChunk* chunk = nullptr;
    // The current map group's records, held from Load on.
    std::vector<SaveData::ResConverterTreasureData>* saveDatas = nullptr;
};

}  // namespace game
