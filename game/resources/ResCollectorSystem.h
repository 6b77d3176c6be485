#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"

namespace engine {
class Collider;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
class ResItem;
class Slotter;
struct ResCollectorComponent;
struct ResDropComponent;
struct ResDropDisplayerComponent;

// The player's inventory and magnet: the single place through which items are credited to,
// paid by and asked of an entity.
class ResCollectorSystem : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;

    bool IsCollectableByResCollector(ResCollectorComponent* collector, ResDropComponent* drop);
    // Units of capacity taken by the items that have no save setting.
    static int GetCapacityUse(const ResCollectorComponent& collector);
    void Increase(ResCollectorComponent* collector, ResItem* item, int n, engine::Vector3 worldPos,
                  ResDropComponent* fromDrop);
    void Decrease(ResCollectorComponent* collector, ResItem* item, int n, Slotter* slotter, bool withSlotter);
    void ResetResRuntime(ResCollectorComponent* collector);
    ResCollectorComponent* GetPlayerResCollector();

private:
    void OnSetupComponent(ComponentGroup* group);
    void WireStack(ResCollectorComponent* collector, ResDropDisplayerComponent* stack);
    void OnPickUpTriggerEnter(ResCollectorComponent* collector, engine::Collider& other);
    void Collect(ResCollectorComponent* collector, ResDropComponent* drop);
    void CreditDrop(ResCollectorComponent* collector, ResDropComponent* drop);
    void ApplyColliderScale(ResCollectorComponent* collector);
    void ShowPopUp(ResItem* item, int n, engine::Vector3 worldPos, bool isNewEntry);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
    // The saved carried items, held from Load on.
    std::vector<SaveData::ResData>* resSaveDatas = nullptr;
};

}  // namespace game
