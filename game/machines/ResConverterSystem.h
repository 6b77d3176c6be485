#pragma once
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
class Entity;
struct ResConverterComponent;

// Converters: set-up and wiring to their companions, the timing loop, single and multiple
// conversion, activation, the keyed period increments and the per-map-group save records.
class ResConverterSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

    void Activate(ResConverterComponent* converter);
    void Deactivate(ResConverterComponent* converter);
    void MultipleConvert(ResConverterComponent* converter, int count);

private:
    void OnAddResConverterConvertDurationIncrement(ResConverterComponent* converter, int key, float value);
    void OnRemoveResConverterConvertDurationIncrement(ResConverterComponent* converter, int key);
    void OnUpdateResConverterToProcessor(ResConverterComponent* converter);
    std::vector<ResConverterComponent*> GetAllResConverters();

    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void Convert(ResConverterComponent* converter);
    void Report(ResConverterComponent* converter, const std::vector<ResCount>& input,
                const std::vector<ResCount>& output);
    void WireCompanions(ResConverterComponent* converter, Entity& entity);
    SaveData::ResConverterData* FindSaveData(const std::string& id) const;
    // The id of the record that holds a converter's part-paid units, in `out` (its buffer reused).
    static void PendingID(const std::string& id, std::string& out);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
    // The current map group's records, held from Load on.
    std::vector<SaveData::ResConverterData>* resConverterSaveDatas = nullptr;
    std::string pendingID;
};

}  // namespace game
