/*
 * Turns a tap on a shop entry into either a store request or a purchase pop-up. For the pop-up,
 * one pass over the entry gathers the label, whether it can be bought, the next ad time and the
 * sale figures, and a confirm callback travels with them. Confirming looks up the entry's price
 * object again and pays through it. The reward is given from that price's paid callback, so a
 * payment that does not complete gives nothing.
 */
#include "game/shop/ShopProductInteract.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/framework/GameEvent.h"
#include "game/shop/IAPItem.h"
#include "game/shop/SaleIapPricing.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopPurchasePopupData.h"
#include "game/shop/ShopReward.h"

namespace game {

std::string IAPInteract::ProductId() const { return iapData ? iapData->productId : std::string(); }

// Only sends the product id; the entry is ignored and no reward is given from here.
void IAPInteract::OnInteract(GameEvent* gameEvent, ShopItem*) {
    if (iapData && gameEvent->OnIAP_Buy) gameEvent->OnIAP_Buy(iapData->productId);
}

void OpenShopPurchasePopup::OnInteract(GameEvent* gameEvent, ShopItem* entry) {
    if (!entry || !gameEvent->OnOpenShopPurchasePopup) return;
    gameEvent->OnOpenShopPurchasePopup(BuildPopupData(gameEvent, entry), entry);
}

ShopPurchasePopupData OpenShopPurchasePopup::BuildPopupData(GameEvent* gameEvent, ShopItem* entry) const {
    AShopProductPrice* price = entry->shopProductPrice.item.get();
    const std::string& id = entry->uniqueId;
    // An entry without a price cannot be bought.
    std::string confirmText = price ? price->GetPriceText(gameEvent, id) : std::string();
    const bool canBuy = price && price->CanPay(gameEvent, id);

    // Set just for an ad price with views left: with a maxAdCount of 3, 2 watched, the last at
    // 10:00 and a delay of 5 minutes, it becomes 10:05. At the limit it stays empty, as waiting
    // out the delay would not make the entry payable.
    std::optional<DateTimeRaw> enableTime;
    if (auto* adPrice = dynamic_cast<AdRewardPrice*>(price); adPrice && gameEvent->GetShopWatchedCountData) {
        const SaveData::ShopWatchedCountData* counter = gameEvent->GetShopWatchedCountData(id);
        if (counter && counter->WatchedCount() < adPrice->maxAdCount)
            enableTime = counter->LastWatchedDate().Add(adPrice->delayTime);
    }

    std::string originalPriceText;
    std::optional<int> discountPercent;
    if (auto* sale = dynamic_cast<const ITimedSaleProduct*>(entry->shopProduct.item.get())) {
        originalPriceText = SaleIapPricing::GetOriginalLocalizedPriceText(sale->OriginalIAPItem(), gameEvent);
        // Reads confirmText as the sale price, so this has to run before the text is moved into
        // the pop-up data below.
        discountPercent = SaleIapPricing::GetDiscountPercent(sale->OriginalIAPItem(), gameEvent, confirmText);
    }

    // Keeps plain pointers, so gameEvent and entry must outlive every use of the callback.
    auto confirm = [gameEvent, entry](std::function<void()> onDone) {
        StartPaying(gameEvent, entry, std::move(onDone));
    };
    return ShopPurchasePopupData(bgSprite, titleSprite != nullptr, titleSprite, title, showInfoGroup, infoTitle,
                                 infoDesc, bgColor, id, contentPrefab.get(), std::move(confirmText), canBuy,
                                 enableTime, std::move(confirm), std::move(originalPriceText), discountPercent);
}

void OpenShopPurchasePopup::StartPaying(GameEvent* gameEvent, ShopItem* entry, std::function<void()> onDone) {
    AShopProductPrice* price = entry ? entry->shopProductPrice.item.get() : nullptr;
    if (!price) return;
    // The callback may run well after this returns, as with an ad, so entry must still exist then.
    // onDone runs after GiveReward has returned.
    price->PayPrice(gameEvent, entry->uniqueId, [gameEvent, entry, onDone = std::move(onDone)] {
        if (AShopReward* reward = entry->ShopReward()) reward->GiveReward(gameEvent, entry);
        if (onDone) onDone();
    });
}

ZX_REGISTER(AShopProductInteract, ZX_NO_BASES);
ZX_REGISTER(IAPInteract, ZX_BASES(game::AShopProductInteract), iapData);
ZX_REGISTER(OpenShopPurchasePopup, ZX_BASES(game::AShopProductInteract), bgSprite, bgColor, titleSprite, title,
            showInfoGroup, infoTitle, infoDesc, contentPrefab);
ZX_REGISTER(OpenCustomPurchasePopup, ZX_BASES(game::AShopProductInteract), customPopupPrefab);

}  // namespace game
