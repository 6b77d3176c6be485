#pragma once
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ComponentChunk;
class ComponentGroup;
class Entity;
class ResItem;
struct ResDropDisplayerComponent;
struct ResKeeperComponent;

// Storage piles: the unit-by-unit hand-over from the player standing in a pile's trigger, the
// stacks that converters, traders and customers move through the bus, the displayed pile and
// the per-map-group stock record.
class ResKeeperSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

    static void Increase(ResKeeperComponent* c, ResItem* item, int n, bool isLocked);
    // Without showing the units.
    static void AddToStock(ResKeeperComponent* c, ResItem* item, int n, bool isLocked);
    static void Decrease(ResKeeperComponent* c, ResItem* item, int n);
    static bool DoesHaveItem(const ResKeeperComponent* c, const ResItem* item, int n);
    static int GetCurrentResCount(const ResKeeperComponent* c, const ResItem* item);
    void Transfer(ResKeeperComponent* c);

private:
    void OnIncreaseKeeperItem(ResKeeperComponent* c, ResItem* item, int n, bool isLocked);
    void OnIncreaseKeeperItems(ResKeeperComponent* c, const std::vector<ResCount>& counts, bool isLocked);
    void OnIncreaseKeeperItemFromPos(ResKeeperComponent* c, ResItem* item, int n, bool isLocked,
                                     const std::vector<engine::Transform*>& from);
    void OnIncreaseKeeperItemsFromPos(ResKeeperComponent* c, const std::vector<ResCount>& counts, bool isLocked,
                                      const std::vector<engine::Transform*>& from);
    void OnDecreaseKeeperItem(ResKeeperComponent* c, ResItem* item, int n);
    void OnDespawnAllKeeperCurrentItems(ResKeeperComponent* c);
    bool DoesKeeperHaveItem(ResKeeperComponent* c, ResItem* item, int n);
    bool DoesKeeperHaveItems(ResKeeperComponent* c, const std::vector<ResCount>& asked);
    bool DoesKeeperTargetAny(ResKeeperComponent* c, const std::vector<ResItem*>& items);
    int GetKeeperCurrentResCount(ResKeeperComponent* c, ResItem* item);
    std::vector<ResCount> GetKeeperCurrentItems(ResKeeperComponent* c);
    bool IsKeeperCurrentResCountAboveZero(ResKeeperComponent* c);

    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void WirePile(ResKeeperComponent* c, ResDropDisplayerComponent* pile);
    void LoadToComponent(ResKeeperComponent* c);
    void SaveFromComponent(const ResKeeperComponent* c);
    SaveData::ResKeeperData* FindSaveData(const std::string& id) const;

    void OnPlayerEnter(ResKeeperComponent* c, engine::Collider& other);
    void OnPlayerExit(ResKeeperComponent* c, engine::Collider& other);
    void SpawnTransferModel(ResKeeperComponent* c, ResItem* item, engine::Transform* from);
    void ShowLowPopUp(ResKeeperComponent* c);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
    // The current map group's records, held from Load on.
    std::vector<SaveData::ResKeeperData>* resKeeperSaveDatas = nullptr;
    // Kept across saves, so that saving a keeper allocates no list once it has grown.
    std::vector<SaveData::ResKeeperItemData> savedItems;
};

}  // namespace game
