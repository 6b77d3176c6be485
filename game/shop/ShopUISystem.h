#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"
#include "game/shop/ShopCategory.h"
#include "game/shop/ShopDisplayData.h"

namespace engine {
class Component;
class Image;
class Transform;
}  // namespace engine

namespace game {

class AShopProductView;
class Entity;
class IIAPDataInitializable;
class ShopItem;
class ShopPopup;
struct ShopPurchasePopupData;
struct ShopUIComponent;

// The shop screen: builds every category and entry view once, refreshes prices, visibility and
// the offline covers (on request, when it opens, every 5 s while shown, when a sale known at load
// ends, after a grant change and when the store's prices arrive), opens purchase pop-ups and
// jumps to one entry. Also the bus queries on purchase grants and the per-entry counters of
// watched rewarded advertisements, which it clears when the day changes.
class ShopUISystem : public AGameSystem {
public:
    struct CategoryParents {
        const ShopDisplayData::DisplayData* displayData = nullptr;
        engine::Ref<engine::Transform> header;
        engine::Ref<engine::Transform> container;
    };
    struct ProductViewEntry {
        ShopItem* item = nullptr;
        engine::Ref<AShopProductView> view;
        // Only for store-priced entries.
        engine::Ref<engine::Image> offlineBlock;
    };

    ~ShopUISystem() override;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void OnDestroy() override;

    bool GetIsIAPGrantActive(IAPGrantID id) const;
    bool GetIsIAPGrantEternalActive(IAPGrantID id) const;
    bool GetHasIAPGrantData(IAPGrantID id) const;
    void OnAddOrUpdateIAPGrant(IAPGrantID id, DateTimeRaw end);
    void IncreaseADWatchCount(std::string uniqueId);
    SaveData::ShopWatchedCountData* GetShopWatchedCountData(std::string uniqueId);

    void ShowUI();
    void HideUI();
    void UpdateProductView();
    void OpenShopToProduct(ShopItem* item);
    void OpenShopPurchasePopup(const ShopPurchasePopupData& data, ShopItem* item);

    ShopUIComponent* shopUIComponent = nullptr;
    // In build order.
    std::vector<std::pair<ShopCategory, CategoryParents>> categoryToProductParent;
    // In insertion order; one entry per uniqueId.
    std::vector<std::pair<std::string, ProductViewEntry>> productViewCache;
    std::vector<std::pair<engine::Ref<engine::Component>, IIAPDataInitializable*>> iapDataInitializables;
    engine::Sequence shopUISequence;
    engine::Ref<ShopPopup> previouslySpawnedPopup;

private:
    void OnSetupEntity(Entity* entity);
    void OnStoreReady();
    void SummonCategoryDisplay();
    void SummonProducts();
    void SummonOfflineBlock(ProductViewEntry& entry);
    void SetupSequence();
    void InitializeIAPData();
    void TryTriggerShopProductInteract(ShopItem* item);
    // Scrolls the scroll view that holds the view so that the view sits in its middle (as far as
    // the content allows).
    void ScrollTo(AShopProductView& view);
    const ProductViewEntry* FindView(const std::string& uniqueId) const;
    const CategoryParents* FindCategory(ShopCategory category) const;
    void ResetDailySaveIfDayPassed(const SaveData::PlayerData& player);
    // The end of the first entry of that id, when there is one.
    bool TryGetEnd(IAPGrantID id, engine::DateTime& end) const;

    SaveData::IAPData* iapSaveData = nullptr;
    SaveData::ShopData* shopSaveData = nullptr;
    engine::CompositeDisposable disposables;
    bool built = false;
};

}  // namespace game
