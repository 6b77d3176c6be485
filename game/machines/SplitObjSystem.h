#pragma once
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct SplitObjComponent;

// Breakable objects: breaking (fragments, sound, quest), and their broken flags in the current
// map group's save, written when an object breaks and, for standing ones, at every save.
class SplitObjSystem : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;

    void Split(SplitObjComponent* obj);
    SplitObjComponent* GetNearestSplitObj(engine::Vector3 position);

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void LoadToComponent(SplitObjComponent* obj);
    void SaveFromComponent(SplitObjComponent* obj);
    void SpawnFrags(SplitObjComponent* obj);
    void DisableSelf(SplitObjComponent* obj);

    ComponentChunk* chunk = nullptr;
    // The current map group's list, held from Load on; entries are appended in place.
    std::vector<SaveData::SplitObjData>* splitObjDatas = nullptr;
    // Index into the list by id.
    std::unordered_map<int, size_t> splitObjDataMap;
};

}  // namespace game
