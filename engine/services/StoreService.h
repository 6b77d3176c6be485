#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Delegate.h"
#include "engine/services/ServiceCore.h"

namespace engine {

enum class ProductType : std::uint8_t { Consumable, NonConsumable };
// How the stand-in answers a purchase of the product.
enum class PurchaseOutcome : std::uint8_t { Complete, Cancel, Fail };

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    double localizedPrice = 0;
    std::string localizedPriceString;  // with its currency sign, as the player sees it
    std::string isoCurrencyCode;       // ISO 4217
    PurchaseOutcome outcome = PurchaseOutcome::Complete;
};

struct CartItem {
    std::string productId;
    int quantity = 1;
};

// A completed purchase. The receipt is a JSON object {"Store", "TransactionID", "Payload"}, whose
// "Payload" is itself JSON text holding "json" (the order data: "orderId", "productId",
// "quantity") and "signature" (the lower-case hexadecimal HMAC-SHA256 of that text under the
// store's signing key; it stands in for the validation a server would do).
struct PurchaseOrder {
    std::vector<CartItem> cart;
    std::string transactionId;
    std::string receipt;
};

// Stand-in for an in-app store. Products come from the settings file (or `products`); answers
// arrive at a later frame.
//
// Like a real store it keeps a completed order pending until the game confirms it: the order is
// written to "store_orders.json" in the persistent data folder before it is delivered, and every
// order still pending when the store is initialised in a later run is delivered again right
// after `initialized`. Transaction ids come from a counter kept in the same file, so they stay
// unique across runs on one data folder. An unreadable file reads as empty and is replaced.
class StoreService {
public:
    Delegate<void()> initialized;
    Delegate<void(const std::string& reason)> initializeFailed;
    Delegate<void(const PurchaseOrder&)> purchaseCompleted;
    Delegate<void(const std::string& productId)> purchaseCancelled;
    Delegate<void(const std::string& productId, const std::string& reason)> purchaseFailed;
    // Restoring reports every non-consumable bought before, then the end.
    Delegate<void(const PurchaseOrder&)> purchaseRestored;
    Delegate<void(bool success)> restoreCompleted;

    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // Null for an unknown product or before the store is initialised.
    const StoreProduct* GetProduct(const std::string& productId) const;
    void Purchase(const std::string& productId, int quantity = 1);
    // The game has granted the order and saved the grant; the store forgets it. False for an id
    // that is not pending (already confirmed, or never issued).
    bool ConfirmPendingPurchase(const std::string& transactionId);
    const std::vector<PurchaseOrder>& PendingOrders();
    void RestorePurchases();
    bool Owns(const std::string& productId);

    std::vector<StoreProduct> products;
    std::string storeName = "GooglePlay";
    bool failInitialize = false;
    // The key receipts are signed with, and the key the game checks them with; the settings'
    // "verificationKey" sets both, since the stand-in plays the validating server too. Tests set
    // a different signing key to forge a receipt.
    std::string signingKey;
    std::string verificationKey;

    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    const StoreProduct* Find(const std::string& productId) const;
    PurchaseOrder MakeOrder(const std::string& productId, int quantity);
    // Reads the order file once per data folder.
    void LoadOrders();
    void SaveOrders();

    ServiceLog log_{"Store"};
    bool initialized_ = false;
    bool initializing_ = false;
    std::string ordersFolder_;
    std::string folderProbe_;  // the data folder as last asked for
    bool ordersLoaded_ = false;
    std::int64_t nextTransaction_ = 1;
    std::vector<PurchaseOrder> pending_;
    std::vector<PurchaseOrder> owned_;
};

}  // namespace engine
