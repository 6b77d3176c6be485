#pragma once
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/runtime/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"
#include "game/shop/SaleTriggerConditions.h"

namespace game {

class Entity;
class IAPItem;
class ShopItem;
struct ShopSalePreviewComponent;

// Timed sales: a trigger picks one eligible entry, whose sale starts a second later, is recorded
// in the save, gets a badge with a countdown and opens the preview pop-up. A sale ends when its
// badge runs out or when its catalogue item has been granted.
class ShopSalePreviewSystem : public AGameSystem {
public:
    static constexpr float START_SALE_DELAY = 1.0f;
    static constexpr float POPUP_TWEEN_DURATION = 0.25f;
    static constexpr int BOTTOM_ORDER = 100;
    static constexpr int SaleStartCooldownMinutes = 5;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;
    void OnDestroy() override;

    void StartSaleByTriggerID(SaleTriggerConditions::SaleTriggerID id);
    void EndSale(const std::string& id);
    void EndSaleByIAPItem(IAPItem* item);
    void ShowUI(ShopItem* item);
    void HideUI();

    ShopSalePreviewComponent* component = nullptr;
    SaveData* saveData = nullptr;
    SaveData::ShopData* shopSaveData = nullptr;
    SaveData::TutorialData* tutorialSaveData = nullptr;
    engine::Sequence salePopupSequence;
    std::unordered_set<std::string> spawnedBadgeIds;
    std::optional<engine::DateTime> lastAnySaleStartTime;

private:
    void OnSetupEntity(Entity* entity);
    void SetupSequence();
    void StartSale(ShopItem* item);
    bool CanStartSale(ShopItem& item, const engine::DateTime& now);
    void ShowLeftSideUIBadges();
    void UpdateOrSpawnSaleBadge(const SaveData::ShopSaleData& sale, ShopItem& item);
    void SpawnSaleBadge(const SaveData::ShopSaleData& sale, ShopItem& item);
    // The first list holding an entry with this uniqueId, or -1.
    int FindListIndex(const std::string& uniqueId) const;
    ShopItem* FindItem(const std::string& uniqueId) const;
    // Index of the first list whose items contain this very entry, or -1.
    int FindListIndexOf(const ShopItem* item) const;
};

}  // namespace game
