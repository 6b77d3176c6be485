/*
 * Implements three ways to pay for a shop entry: watched ads, a store purchase and carried items.
 * Each builds its own label and reports a completed payment through onPaid, while the work itself
 * goes through callbacks on GameEvent. Those callbacks may be unset, so they are tested before
 * use.
 */
#include "game/shop/ShopProductPrice.h"

#include "engine/core/CultureNumber.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/resources/ResItem.h"
#include "game/shop/IAPItem.h"

namespace game {

// The default for prices without a condition of their own; IAPPrice relies on it.
bool AShopProductPrice::CanPay(GameEvent*, const std::string&) { return true; }

std::string AdRewardPrice::GetPriceText(GameEvent* gameEvent, const std::string& uniqueId) {
    SaveData::ShopWatchedCountData* counter =
        gameEvent->GetShopWatchedCountData ? gameEvent->GetShopWatchedCountData(uniqueId) : nullptr;
    // A missing counter counts as nothing watched. With a maxAdCount of 3 and 1 watched, the label
    // ends in 2/3: views left, then the limit.
    const int watched = counter ? counter->WatchedCount() : 0;
    return "<sprite name=ads_outline> " + std::to_string(maxAdCount - watched) + "/" + std::to_string(maxAdCount);
}

bool AdRewardPrice::CanPay(GameEvent* gameEvent, const std::string& uniqueId) {
    if (!gameEvent->GetShopWatchedCountData) return false;
    SaveData::ShopWatchedCountData* counter = gameEvent->GetShopWatchedCountData(uniqueId);
    // Without a counter payment is refused, and a reached limit refuses it however long ago the
    // last ad was.
    if (!counter || counter->WatchedCount() >= maxAdCount) return false;
    // Both sides to the whole second: the raw date has no fraction.
    const engine::DateTime now = DateTimeRaw(GameTime::Now()).ToDateTime();
    // The exact second already counts as ready: after an ad at 10:00:00 with a 5 minute delay, the
    // next is allowed from 10:05:00.
    return counter->LastWatchedDate().Add(delayTime).ToDateTime() <= now;
}

void AdRewardPrice::PayPrice(GameEvent* gameEvent, const std::string& uniqueId, std::function<void()> onPaid) {
    if (!gameEvent->OnMax_ShowRewardedAds) return;
    // uniqueId is captured by value because the caller's string may be gone when the ad ends. The
    // count goes up before the view update is signalled, so labels built in response read the new
    // number; onPaid runs ahead of both.
    gameEvent->OnMax_ShowRewardedAds([gameEvent, uniqueId, onPaid = std::move(onPaid)] {
        if (onPaid) onPaid();
        if (gameEvent->IncreaseADWatchCount) gameEvent->IncreaseADWatchCount(uniqueId);
        if (gameEvent->OnUpdateShopProductView) gameEvent->OnUpdateShopProductView();
    });
}

std::string IAPPrice::GetPriceText(GameEvent* gameEvent, const std::string&) {
    if (!iapData || !gameEvent->GetIAPLocalizedPriceString) return {};
    return gameEvent->GetIAPLocalizedPriceString(iapData->productId);
}

void IAPPrice::PayPrice(GameEvent* gameEvent, const std::string&, std::function<void()> onPaid) {
    if (!iapData || !gameEvent->OnIAP_BuyWithResult) return;
    gameEvent->OnIAP_BuyWithResult(iapData->productId, [onPaid = std::move(onPaid)](bool granted) {
        if (granted && onPaid) onPaid();
    });
}

std::string ResItemPrice::GetPriceText(GameEvent*, const std::string&) {
    std::string text = priceCount.item ? priceCount.item->SpriteText() : std::string();
    // No space is added here, so any gap between icon and number has to come from SpriteText.
    return text + engine::FormatN0(priceCount.count);
}

bool ResItemPrice::CanPay(GameEvent* gameEvent, const std::string&) {
    if (!gameEvent->DoesCollectorHaveItem || !gameEvent->GetPlayerResCollector) return false;
    return gameEvent->DoesCollectorHaveItem(gameEvent->GetPlayerResCollector(), priceCount);
}

void ResItemPrice::PayPrice(GameEvent* gameEvent, const std::string& uniqueId, std::function<void()> onPaid) {
    // The collector clamps at zero, so an unchecked payment would give the goods for less.
    if (!CanPay(gameEvent, uniqueId)) return;
    if (gameEvent->OnDecreaseCollectorItem)
        gameEvent->OnDecreaseCollectorItem(gameEvent->GetPlayerResCollector(), priceCount.item, priceCount.count);
    // Runs before PayPrice returns, whereas the ad and store prices leave it to the callback they
    // pass on.
    if (onPaid) onPaid();
}

ZX_REGISTER(AShopProductPrice, ZX_NO_BASES);
ZX_REGISTER(AdRewardPrice, ZX_BASES(game::AShopProductPrice), maxAdCount, delayTime);
ZX_REGISTER(IAPPrice, ZX_BASES(game::AShopProductPrice), iapData);
ZX_REGISTER(ResItemPrice, ZX_BASES(game::AShopProductPrice), priceCount);

}  // namespace game
