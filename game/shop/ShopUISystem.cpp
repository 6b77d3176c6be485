#include "game/shop/ShopUISystem.h"

#include <algorithm>

#include "engine/rx/Observable.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"

namespace game {

ShopUISystem::~ShopUISystem() { disposables.Dispose(); }

void ShopUISystem::SetupEvents() {
    Assign(gameEvent->GetIsIAPGrantActive, engine::Bind<&ShopUISystem::GetIsIAPGrantActive>(this));
    Assign(gameEvent->GetIsIAPGrantEternalActive, engine::Bind<&ShopUISystem::GetIsIAPGrantEternalActive>(this));
    Assign(gameEvent->GetHasIAPGrantData, engine::Bind<&ShopUISystem::GetHasIAPGrantData>(this));
    Assign(gameEvent->OnAddOrUpdateIAPGrant, engine::Bind<&ShopUISystem::OnAddOrUpdateIAPGrant>(this));
    Assign(gameEvent->IncreaseADWatchCount, engine::Bind<&ShopUISystem::IncreaseADWatchCount>(this));
    Assign(gameEvent->GetShopWatchedCountData, engine::Bind<&ShopUISystem::GetShopWatchedCountData>(this));
}

void ShopUISystem::Load(SaveData& saveData) {
    iapSaveData = &saveData.IAP();
    shopSaveData = &saveData.Shop();
    disposables.Clear();
    ResetDailySaveIfDayPassed(saveData.Player());
    // The replayed load-time emission clears them once more, which changes nothing.
    gameEvent->DayPassNotify()
        .Subscribe([this](const DateTimeRaw&) {
            if (shopSaveData) shopSaveData->ResetDailySave();
        })
        .AddTo(disposables);
}

void ShopUISystem::OnDestroy() { disposables.Dispose(); }

void ShopUISystem::ResetDailySaveIfDayPassed(const SaveData::PlayerData& player) {
    const DateTimeRaw& lastLogout = player.LastLogoutDate();
    if (lastLogout.year == DateTimeRaw::Inactive.year) return;
    if (lastLogout.ToDateTime().date() != GameTime::Now().date()) shopSaveData->ResetDailySave();
}

bool ShopUISystem::TryGetEnd(IAPGrantID id, engine::DateTime& end) const {
    return iapSaveData && iapSaveData->TryGetGrantEndDate(id, end);
}

bool ShopUISystem::GetIsIAPGrantActive(IAPGrantID id) const {
    engine::DateTime end;
    return TryGetEnd(id, end) && end > GameTime::Now();
}

bool ShopUISystem::GetIsIAPGrantEternalActive(IAPGrantID id) const {
    engine::DateTime end;
    if (!TryGetEnd(id, end)) return false;
    const engine::DateTime now = GameTime::Now();
    // Calendar years (29 February becomes 28 February); no date lies 50 years after one later
    // than 9949.
    const int year = now.year() + 50;
    if (year > 9999) return false;
    const int day = std::min(now.day(), engine::DateTime::DaysInMonth(year, now.month()));
    const engine::DateTime later =
        engine::DateTime(year, now.month(), day, now.hour(), now.minute(), now.second(), 0, now.kind())
            .AddTicks(now.ticks() % engine::DateTime::TicksPerSecond);
    return end > later;
}

bool ShopUISystem::GetHasIAPGrantData(IAPGrantID id) const { return iapSaveData && iapSaveData->HasGrantData(id); }

void ShopUISystem::OnAddOrUpdateIAPGrant(IAPGrantID id, DateTimeRaw end) {
    if (iapSaveData) iapSaveData->AddOrUpdateGrantData(id, end);
}

void ShopUISystem::IncreaseADWatchCount(std::string uniqueId) {
    if (shopSaveData) shopSaveData->UpdateShopWatchedCount(uniqueId);
}

SaveData::ShopWatchedCountData* ShopUISystem::GetShopWatchedCountData(std::string uniqueId) {
    return shopSaveData ? &shopSaveData->GetShopWatchedCountData(uniqueId) : nullptr;
}

}  // namespace game
