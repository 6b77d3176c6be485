#pragma once
#include <string>

#include "engine/rx/Disposable.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace game {

// The shop screen's system. So far its bus queries on purchase grants and the per-entry counters
// of watched rewarded advertisements, which it clears when the day changes (at load when the
// last logout was on another date, and at every local midnight).
class ShopUISystem : public AGameSystem {
public:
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

private:
    void ResetDailySaveIfDayPassed(const SaveData::PlayerData& player);
    // The end of the first entry of that id, when there is one.
    bool TryGetEnd(IAPGrantID id, engine::DateTime& end) const;

    SaveData::IAPData* iapSaveData = nullptr;
    SaveData::ShopData* shopSaveData = nullptr;
    engine::CompositeDisposable disposables;
};

}  // namespace game
