#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/rx/Disposable.h"
#include "engine/services/StoreService.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace game {

class IAPItem;
class IAPItemList;

// Completes store purchases from the catalogue. Money is at stake, so an order is granted only
// when (in this order):
//   1. the store delivers it, pending until confirmed;
//   2. its receipt checks out: JSON of this store, the order's transaction id, one line whose
//      product and quantity the signed payload repeats, and a signature that verifies under the
//      settings' key (a rejected order is logged without the receipt's text, neither granted nor
//      confirmed);
//   3. its transaction id is not in the save's ledger (one that is gets saved and confirmed, not
//      granted again);
//   4. the game has started and every line can be granted now; otherwise it waits, unconfirmed,
//      and is tried again at start-up and whenever the store delivers it again;
//   5. then the grant sequence runs and the transaction id goes into the ledger;
//   6. the game saves at once, and the order is confirmed only when that save is on disk.
// A crash anywhere leaves either no grant and a pending order, or a saved grant whose order the
// store delivers again and the ledger confirms: each order is granted exactly once.
//
// Restores (products the store reports as owned from earlier) give timed grants again only when
// their save entry is missing, add a missing non-consumable record, and never give resource or
// pack lines again; an order still pending is left to the sequence above.
class IAPStoreSystem : public AGameSystem {
public:
    // Quantities above this in one order are refused as malformed.
    static constexpr int kMaxQuantity = 99;

    // The catalogue; when unset, the content setting "iapItemList" (an asset id) names it.
    IAPItemList* iapItemList = nullptr;

    IAPStoreSystem();
    ~IAPStoreSystem() override;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;
    void OnDestroy() override;

    void OnIAP_Buy(std::string productId);
    void OnIAP_BuyWithResult(std::string productId, std::function<void(bool)> onResult);
    std::string GetIAPLocalizedPriceString(std::string productId);
    std::string GetIAPCurrencyCode(std::string productId);

    // Why the receipt does not check out, or empty when it does.
    std::string CheckReceipt(const engine::PurchaseOrder& order) const;
    // Orders waiting until they can be granted.
    const std::vector<engine::PurchaseOrder>& DeferredOrders() const { return deferred; }

private:
    void OnStoreInitialized();
    void OnPurchaseCompleted(const engine::PurchaseOrder& order);
    void OnPurchaseCancelled(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnPurchaseRestored(const engine::PurchaseOrder& order);
    void Process(const engine::PurchaseOrder& order);
    bool CanGrant(const engine::PurchaseOrder& order, std::string& reason);
    void Grant(const engine::PurchaseOrder& order);
    void SaveThenConfirm(const std::string& transactionId);
    // After a failed save (also the one refused before the start-up has completed): the save is
    // tried again after 1 s of device time, then after twice as long each time, up to a minute.
    void ScheduleConfirmRetry();
    void Defer(const engine::PurchaseOrder& order);
    void RetryDeferred();
    void DetachStore();
    // Runs the oldest waiting request's outcome for the product, if any.
    void ReportResult(const std::string& productId, bool granted);

    SaveData::IAPData* iapSaveData = nullptr;
    bool started = false;
    bool restored = false;
    std::vector<engine::PurchaseOrder> deferred;
    // Ledger entries whose save failed: confirmed after the next save that succeeds.
    std::vector<std::string> unconfirmed;
    // Requests waiting for their outcome, oldest first.
    struct AwaitedPurchase {
        std::string productId;
        std::function<void(bool)> onResult;
    };
    std::vector<AwaitedPurchase> awaited;
    // Granted orders whose outcome is reported once they are confirmed: transaction, product.
    std::vector<std::pair<std::string, std::string>> grantedUnreported;
    double retryDelay = 0;
    bool retryArmed = false;
    engine::CompositeDisposable disposables;
    // Save callbacks may arrive after this system is gone; they hold this weakly.
    std::shared_ptr<IAPStoreSystem*> self;
    struct StoreHandlers {
        engine::DelegateToken initialized{}, completed{}, cancelled{}, failed{}, restored{};
        bool attached = false;
    } handlers;
};

}  // namespace game
