#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"

namespace engine {
class Sprite;
}

namespace game {

class Collection;
class CollectionPack;
class CollectorRuntimeData;
class ComponentChunk;
class ComponentGroup;
struct CollectorComponent;
struct ResCollectorComponent;

// The player's cards: loaded from the saved card list when the holder is set up, written back
// at every save; opens packs, adds copies, upgrades cards and applies their abilities.
class CollectorSystem : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;

    void OnAddCollection(CollectorComponent* holder, Collection* card, int copies);
    bool OnTryUpgradeCollection(CollectorComponent* holder, Collection* card);
    void OnOpenCollectionPack(CollectorComponent* holder, CollectionPack* pack);
    void OnOpenCollectionPackFromTreasure(CollectorComponent* holder, CollectionPack* pack,
                                          const std::vector<ResCount>& treasureItems, engine::Sprite* treasureIcon);

    // 1 for a card not owned.
    static int GetCollectionLevel(const CollectorComponent* holder, const Collection* card);
    bool CanUpgrade(ResCollectorComponent* collector, const Collection* card, const CollectorRuntimeData& record,
                    int& requiredCount, const std::vector<ResCount>*& requiredCosts) const;

private:
    void OnSetupComponent(ComponentGroup* group);
    CollectorComponent* PlayerHolder() const;
    void OpenPack(CollectorComponent* holder, CollectionPack* pack, const std::vector<ResCount>* treasureItems,
                  engine::Sprite* treasureIcon);

    std::vector<SaveData::CollectionData>* collectorSaveDatas = nullptr;
};

}  // namespace game
