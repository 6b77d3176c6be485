#include "game/shop/DailyRewardSystem.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/rx/Observable.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/resources/ResItem.h"
#include "game/ui/YouGetShowParameters.h"
#include "game/world/maps/Map.h"

namespace game {
namespace {

SaveData::IAPGrantData* DailyGrant(SaveData::IAPData& iap) {
    for (auto& grant : iap.Grants())
        if (grant.ID() == IAPGrantID::DiamondDaily) return &grant;
    return nullptr;
}

}  // namespace

DailyRewardSystem::~DailyRewardSystem() { disposables.Dispose(); }

void DailyRewardSystem::Load(SaveData& saveData) { iapSaveData = &saveData.IAP(); }

void DailyRewardSystem::StartGame() {
    disposables.Clear();
    // The stream replays a load-time day change; the evaluation below covers a start on a day
    // already begun (an offer not taken before the last quit).
    gameEvent->DayPassNotify().Subscribe([this](const DateTimeRaw&) { Evaluate(); }).AddTo(disposables);
    Evaluate();
}

void DailyRewardSystem::OnDestroy() { disposables.Dispose(); }

void DailyRewardSystem::Evaluate() {
    if (!iapSaveData || offerOpen) return;
    SaveData::IAPGrantData* grant = DailyGrant(*iapSaveData);
    if (!grant) return;
    const engine::DateTime now = GameTime::Now();
    if (grant->LastGrantedDate().ToDateTime().date() == now.date()) return;
    if (!(grant->EndDate().ToDateTime() > now)) return;
    GrantDailyDiamondReward();
}

void DailyRewardSystem::GrantDailyDiamondReward() {
    try {
        if (!gameEvent->GetPlayerResCollector || !gameEvent->GetFirstMapWhenLoaded) {
            engine::Debug::LogWarning(
                "DailyRewardSystem: skipping daily diamond reward, player/map accessors not ready");
            return;
        }
        Map* map = gameEvent->GetFirstMapWhenLoaded();
        ResItem* diamond = map ? map->resItemDiamond : nullptr;
        if (!diamond) {
            engine::Debug::LogWarning("DailyRewardSystem: skipping daily diamond reward, map or ResItemDiamond is null");
            return;
        }
        if (!gameEvent->OnShowYouGetUI) return;
        offerOpen = true;
        const int amount = dailyDiamondAmount;
        // The collector is the one of the moment Get is pressed: the player may have been set up
        // again since the offer.
        gameEvent->OnShowYouGetUI(YouGetShowParameters(dailyDiamondTitle, diamond->icon, amount, [this, diamond, amount] {
            offerOpen = false;
            ResCollectorComponent* collector =
                gameEvent->GetPlayerResCollector ? gameEvent->GetPlayerResCollector() : nullptr;
            if (!collector || !gameEvent->OnIncreaseCollectorItem) {
                engine::Debug::LogWarning("DailyRewardSystem: skipping daily diamond reward, player/map accessors not ready");
                return;
            }
            gameEvent->OnIncreaseCollectorItem(collector, diamond, amount);
            // Stamped after the credit: a crash before it offers the day again, never loses it.
            if (iapSaveData)
                if (SaveData::IAPGrantData* grant = DailyGrant(*iapSaveData))
                    grant->set_LastGrantedDate(DateTimeRaw(GameTime::Now()));
        }));
    } catch (const std::exception& e) {
        offerOpen = false;
        engine::Debug::LogException(e);
    }
}

}  // namespace game
