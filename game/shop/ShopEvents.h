#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/resources/ResCount.h"
#include "game/save/DateTimeRaw.h"
#include "game/save/IAPGrantID.h"
#include "game/save/SaveData.h"
#include "game/shop/OpenCollectionPackShowParameters.h"
#include "game/shop/SaleTriggerConditions.h"

namespace engine {
class Sprite;
}

namespace game {

class Collection;
class CollectionPack;
class IAPItem;
class ShopItem;
struct CollectorComponent;
struct ShopPurchasePopupData;

struct ShopEvents {
    // Offers the timed sales of the trigger; the sale system decides whether one starts.
    engine::Delegate<void(SaleTriggerConditions::SaleTriggerID)> OnStartSaleByTriggerID;
    // The sale of that shop item has run out (raised by the badge column, possibly twice).
    engine::Delegate<void(const std::string&)> OnEndSale;
    engine::Delegate<void()> OnShowShopUI;
    // No code raises it; the shop's close button hides the screen the same way.
    engine::Delegate<void()> OnHideShopUI;
    // Opens the shop when it is closed and runs the entry's interaction once its view is on
    // screen (0.05 s later when the shop had to open); a hidden entry is not opened.
    engine::Delegate<void(ShopItem*)> OnOpenShopToProduct;
    // The timed-sale preview pop-up of an entry on some sale list, and its closing.
    engine::Delegate<void(ShopItem*)> OnShowSalePopup;
    engine::Delegate<void()> OnHideSalePopup;
    // Ends the running sale of the first sale entry priced with that catalogue item.
    engine::Delegate<void(IAPItem*)> OnEndSaleByIAPItem;

    // Purchase grants in the save's `iap` record (the shop screen owns these). Active: the entry's
    // end is later than now; eternal: later than now plus 50 calendar years; has: any entry of
    // the id, ended or not (false before the record is loaded).
    engine::Delegate<bool(IAPGrantID)> GetIsIAPGrantActive;
    engine::Delegate<bool(IAPGrantID)> GetIsIAPGrantEternalActive;
    engine::Delegate<bool(IAPGrantID)> GetHasIAPGrantData;
    // Adds the entry, replaces the end of an ended one, or extends a running one by end - now.
    engine::Delegate<void(IAPGrantID, DateTimeRaw)> OnAddOrUpdateIAPGrant;
    // Rewarded-advertisement watch counters per shop entry; cleared on every day change.
    engine::Delegate<void(std::string)> IncreaseADWatchCount;
    // The entry's counter, or a new one {uniqueId, 0, now minus one day} appended and returned;
    // it lasts until the counter list changes (null without an owner).
    engine::Delegate<SaveData::ShopWatchedCountData*(std::string)> GetShopWatchedCountData;

    // The store (the purchase system owns these). A purchase that completes is granted once.
    engine::Delegate<void(std::string)> OnIAP_Buy;
    // As OnIAP_Buy, and the outcome of this request is reported once: true when its purchase has
    // been granted and confirmed, false when it is cancelled, fails or cannot be asked for.
    engine::Delegate<void(std::string, std::function<void(bool)>)> OnIAP_BuyWithResult;
    // The price as the player sees it, with its currency sign; empty while not yet known.
    engine::Delegate<std::string(std::string)> GetIAPLocalizedPriceString;
    // ISO 4217.
    engine::Delegate<std::string(std::string)> GetIAPCurrencyCode;
    // The product data have arrived; handlers are added.
    engine::Delegate<void()> CbIAP_StoreReady;

    // The card collection. Copies may be 0 or negative and are added as they are; a card
    // obtained for the first time gets its ability applied.
    engine::Delegate<void(CollectorComponent*, Collection*, int)> OnAddCollection;
    // Upgrades the card when its copies, its cost table and the holder's resources allow; true
    // when it did, so that callers celebrate only a real upgrade.
    engine::Delegate<bool(CollectorComponent*, Collection*)> OnTryUpgradeCollection;
    // Draws the pack, credits its cards and items, then presents it.
    engine::Delegate<void(CollectorComponent*, CollectionPack*)> OnOpenCollectionPack;
    // As above for a pack out of the treasure grinder: the treasure's items are credited and
    // shown with it (holder, pack, treasure items, treasure icon).
    engine::Delegate<void(CollectorComponent*, CollectionPack*, const std::vector<ResCount>&, engine::Sprite*)>
        OnOpenCollectionPackFromTreasure;
    // Presents a pack whose contents are already credited; a request replaces the pack on show.
    // The treasure mode's parameters are OpenCollectionPackShowParameters_WithResCounts.
    engine::Delegate<void(const OpenCollectionPackShowParameters&)> OnShowOpenCollectionPackUI;

    // The collection screen.
    engine::Delegate<void()> OnShowCollectionUI;
    engine::Delegate<void()> OnHideCollectionUI;
    // Rebuilds the tiles whether the screen is open or not.
    engine::Delegate<void()> OnUpdateCollectionUI;
    // A card whose ability cooldown is still running at start; accepted and ignored.
    engine::Delegate<void(Collection*)> OnShowCollectionCardNotification;
    // The chances of a pack's rarities and cards.
    engine::Delegate<void(CollectionPack*)> OnShowCollectionProbabilityUI;

    // The shop screen refreshes its price texts and views.
    engine::Delegate<void()> OnUpdateShopProductView;
    // The shop screen shows the entry's purchase pop-up with the data, replacing any pop-up on show.
    engine::Delegate<void(const ShopPurchasePopupData&, ShopItem*)> OnOpenShopPurchasePopup;
};

}  // namespace game
