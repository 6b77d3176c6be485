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
// "Payload" is itself JSON text holding "json" (the order data) and "signature".
struct PurchaseOrder {
    std::vector<CartItem> cart;
    std::string transactionId;
    std::string receipt;
};

// Stand-in for an in-app store. Products come from the settings file (or `products`); answers
// arrive at a later frame.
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
    void RestorePurchases();
    bool Owns(const std::string& productId) const;

    std::vector<StoreProduct> products;
    std::string storeName = "GooglePlay";
    bool failInitialize = false;

    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    const StoreProduct* Find(const std::string& productId) const;
    PurchaseOrder MakeOrder(const std::string& productId, int quantity);

    ServiceLog log_{"Store"};
    bool initialized_ = false;
    bool initializing_ = false;
    int nextTransaction_ = 1;
    std::vector<PurchaseOrder> owned_;
};

}  // namespace engine
