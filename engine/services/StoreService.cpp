#include "engine/services/StoreService.h"

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace engine {
namespace {
void Later(std::function<void()> f) { ServiceDispatcher::Post(Services::defaultDelay(), std::move(f)); }
}  // namespace

void StoreService::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("storeName")) storeName = s.at("storeName").get<std::string>();
    if (s.contains("failInitialize")) failInitialize = s.at("failInitialize").get<bool>();
    if (!s.contains("products")) return;
    products.clear();
    for (const auto& p : s.at("products")) {
        StoreProduct product;
        product.id = p.at("id").get<std::string>();
        product.type = p.value("type", std::string("consumable")) == "nonConsumable" ? ProductType::NonConsumable
                                                                                     : ProductType::Consumable;
        product.localizedPrice = p.value("price", 0.0);
        product.localizedPriceString = p.value("priceString", std::string());
        product.isoCurrencyCode = p.value("currency", std::string());
        const std::string outcome = p.value("outcome", std::string("complete"));
        product.outcome = outcome == "cancel" ? PurchaseOutcome::Cancel
                          : outcome == "fail" ? PurchaseOutcome::Fail
                                              : PurchaseOutcome::Complete;
        products.push_back(std::move(product));
    }
}

void StoreService::Initialize() {
    log_.Record("Initialize", std::to_string(products.size()) + " products");
    if (initialized_ || initializing_) return;
    initializing_ = true;
    Later([this] {
        initializing_ = false;
        if (failInitialize) {
            initializeFailed("PurchasingUnavailable");
            return;
        }
        initialized_ = true;
        initialized();
    });
}

const StoreProduct* StoreService::Find(const std::string& productId) const {
    for (const auto& p : products)
        if (p.id == productId) return &p;
    return nullptr;
}

const StoreProduct* StoreService::GetProduct(const std::string& productId) const {
    return initialized_ ? Find(productId) : nullptr;
}

bool StoreService::Owns(const std::string& productId) const {
    for (const auto& o : owned_)
        if (!o.cart.empty() && o.cart[0].productId == productId) return true;
    return false;
}

PurchaseOrder StoreService::MakeOrder(const std::string& productId, int quantity) {
    PurchaseOrder order;
    order.cart.push_back({productId, quantity});
    order.transactionId = "LOCAL." + std::to_string(nextTransaction_++);
    nlohmann::ordered_json data;
    data["orderId"] = order.transactionId;
    data["productId"] = productId;
    data["quantity"] = quantity;
    nlohmann::ordered_json payload;
    payload["json"] = JsonDumpCompact(data);
    payload["signature"] = "local-stand-in";
    nlohmann::ordered_json receipt;
    receipt["Store"] = storeName;
    receipt["TransactionID"] = order.transactionId;
    receipt["Payload"] = JsonDumpCompact(payload);
    order.receipt = JsonDumpCompact(receipt);
    return order;
}

void StoreService::Purchase(const std::string& productId, int quantity) {
    log_.Record("Purchase", productId + " x" + std::to_string(quantity));
    const StoreProduct* product = GetProduct(productId);
    if (!product) {
        std::string reason = initialized_ ? "ProductUnavailable" : "PurchasingUnavailable";
        Later([this, productId, reason] { purchaseFailed(productId, reason); });
        return;
    }
    switch (product->outcome) {
        case PurchaseOutcome::Complete: {
            PurchaseOrder order = MakeOrder(productId, quantity);
            if (product->type == ProductType::NonConsumable) owned_.push_back(order);
            Later([this, order] { purchaseCompleted(order); });
            break;
        }
        case PurchaseOutcome::Cancel: Later([this, productId] { purchaseCancelled(productId); }); break;
        case PurchaseOutcome::Fail:
            Later([this, productId] { purchaseFailed(productId, "PaymentDeclined"); });
            break;
    }
}

void StoreService::RestorePurchases() {
    log_.Record("RestorePurchases");
    const bool ok = initialized_;
    std::vector<PurchaseOrder> owned = ok ? owned_ : std::vector<PurchaseOrder>{};
    Later([this, owned, ok] {
        for (const auto& o : owned) purchaseRestored(o);
        restoreCompleted(ok);
    });
}

}  // namespace engine
