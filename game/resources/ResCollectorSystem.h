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
    void OnActivateResCollector(ResCollectorComponent* collector);
    void OnDeactivateResCollector(ResCollectorComponent* collector);
    void OnIncreaseCollectorItem(ResCollectorComponent* collector, ResItem* item, int n);
    void OnIncreaseCollectorItems(ResCollectorComponent* collector, const std::vector<ResCount>& counts);
    void OnIncreaseCollectorItemWithPos(ResCollectorComponent* collector, ResItem* item, int n, engine::Vector3 pos);
    // Credits after the delay, unless the collector is gone by then.
    void OnIncreaseCollectorItemWithDelay(ResCollectorComponent* collector, ResItem* item, int n, float delay);
    void OnDecreaseCollectorItem(ResCollectorComponent* collector, ResItem* item, int n);
    void OnDecreaseCollectorItemWithSlotter(ResCollectorComponent* collector, ResItem* item, int n, Slotter* slotter);
    void OnDecreaseCollectorItems(ResCollectorComponent* collector, const std::vector<ResCount>& counts);
    // A count of zero or less is always had, even by no collector.
    bool DoesCollectorHaveItem(ResCollectorComponent* collector, ResCount asked);
    bool DoesCollectorHaveItems(ResCollectorComponent* collector, const std::vector<ResCount>& asked);
    // The first other carried item worth at least value.count of value.item, as that many units.
    ResCount GetCollectorResItemWithValue(ResCollectorComponent* collector, ResCount value);
    int GetCollectorResCount(ResCollectorComponent* collector, ResItem* item);
    std::vector<ResCount> GetCollectorAllResCounts(ResCollectorComponent* collector);
    int GetRemainingCapacity(ResCollectorComponent* collector);
    void OnSetResCollectorCollider(ResCollectorComponent* collector, engine::Vector3 center, engine::Vector3 size);
    void OnAddResCollectorMaxWeightIncrement(ResCollectorComponent* collector, int key, int amount);
    void OnRemoveResCollectorMaxWeightIncrement(ResCollectorComponent* collector, int key);
    void OnAddResCollectorMaxCapacityIncrement(ResCollectorComponent* collector, int key, int amount);
    void OnRemoveResCollectorMaxCapacityIncrement(ResCollectorComponent* collector, int key);
    void OnAddResCollectorColliderScaleIncrement(ResCollectorComponent* collector, int key, float value);
    void OnRemoveResCollectorColliderScaleIncrement(ResCollectorComponent* collector, int key);
    void NotifyMaxCapacityChanged(ResCollectorComponent& collector);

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
