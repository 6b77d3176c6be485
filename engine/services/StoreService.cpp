/*
 * Sells products from an in-memory list and keeps the resulting orders in a JSON file. Purchase
 * looks the product up, lets MakeOrder build a signed order, saves it and then posts its delivery;
 * ConfirmPendingPurchase takes it off the pending list and saves again. The public methods that
 * use the order lists call LoadOrders first, because lists and transaction counter belong to the
 * current data folder. Delegates are raised only from functions posted through Later, so a caller
 * gets no answer from the call itself.
 */
#include "engine/services/StoreService.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"

namespace engine {
namespace {
// The posted lambdas hold a bare `this`, so the service has to outlive every answer still waiting.
void Later(std::function<void()> f) { ServiceDispatcher::Post(Services::defaultDelay(), std::move(f)); }

constexpr const char* kOrdersFile = "store_orders.json";

nlohmann::ordered_json OrderToJson(const PurchaseOrder& order) {
    nlohmann::ordered_json cart = nlohmann::ordered_json::array();
    // A braced list of pairs that each begin with a string becomes a JSON object, so this pushes
    // {"productId": ..., "quantity": ...} and not nested arrays.
    for (const auto& item : order.cart) cart.push_back({{"productId", item.productId}, {"quantity", item.quantity}});
    return {{"transactionId", order.transactionId}, {"cart", std::move(cart)}, {"receipt", order.receipt}};
}

// Checks the shape before each read, so a malformed entry gives false instead of an exception. On
// false `order` may be half filled and has to be dropped.
bool OrderFromJson(const nlohmann::ordered_json& j, PurchaseOrder& order) {
    if (!j.is_object() || !j.contains("transactionId") || !j.at("transactionId").is_string() || !j.contains("cart") ||
        !j.at("cart").is_array() || !j.contains("receipt") || !j.at("receipt").is_string())
        return false;
    order.transactionId = j.at("transactionId").get<std::string>();
    order.receipt = j.at("receipt").get<std::string>();
    order.cart.clear();
    for (const auto& item : j.at("cart")) {
        if (!item.is_object() || !item.contains("productId") || !item.at("productId").is_string() ||
            !item.contains("quantity") || !item.at("quantity").is_number_integer())
            return false;
        order.cart.push_back({item.at("productId").get<std::string>(), item.at("quantity").get<int>()});
    }
    // An order without items is refused, so every loaded order has a cart[0].
    return !order.cart.empty();
}
}  // namespace

// Changes only what the settings name: an absent key keeps its present value, while "products"
// replaces the whole list. A value of the wrong type throws from the JSON library.
void StoreService::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("storeName")) storeName = s.at("storeName").get<std::string>();
    if (s.contains("failInitialize")) failInitialize = s.at("failInitialize").get<bool>();
    if (s.contains("verificationKey")) signingKey = verificationKey = s.at("verificationKey").get<std::string>();
    if (!s.contains("products")) return;
    products.clear();
    for (const auto& p : s.at("products")) {
        StoreProduct product;
        // The id is the one required key; `at` throws when it is absent, while the keys below fall
        // back to defaults.
        product.id = p.at("id").get<std::string>();
        product.type = p.value("type", std::string("consumable")) == "nonConsumable" ? ProductType::NonConsumable
                                                                                     : ProductType::Consumable;
        product.localizedPrice = p.value("price", 0.0);
        product.localizedPriceString = p.value("priceString", std::string());
        product.isoCurrencyCode = p.value("currency", std::string());
        // An outcome other than "cancel" or "fail" counts as complete, just as a type other than
        // "nonConsumable" counts as consumable.
        const std::string outcome = p.value("outcome", std::string("complete"));
        product.outcome = outcome == "cancel" ? PurchaseOutcome::Cancel
                          : outcome == "fail" ? PurchaseOutcome::Fail
                                              : PurchaseOutcome::Complete;
        products.push_back(std::move(product));
    }
}

void StoreService::LoadOrders() {
    // Asked every frame by headless runs: the folder is compared in a reused buffer.
    PersistentData::AssignPath(folderProbe_);
    if (ordersLoaded_ && folderProbe_ == ordersFolder_) return;
    // Set before the read, so a missing or broken file is tried once per folder and not on every
    // call.
    ordersLoaded_ = true;
    ordersFolder_ = folderProbe_;
    // Everything is reset before the early returns, so orders of the previous folder never show up
    // in the new one.
    nextTransaction_ = 1;
    pending_.clear();
    owned_.clear();
    const std::filesystem::path path = PersistentData::path() / kOrdersFile;
    if (!Files::Exists(path)) return;
    std::string error;
    auto text = Files::ReadAllText(path, &error);
    nlohmann::ordered_json root;
    if (!text || !JsonParse(*text, root, &error) || !root.is_object()) {
        Debug::LogWarning("[Store] the order file cannot be read and starts empty: " + error);
        return;
    }
    // A counter that is absent, not an integer or below 1 leaves the count at 1.
    auto next = root.find("nextTransaction");
    if (next != root.end() && next->is_number_integer() && next->get<std::int64_t>() > 0)
        nextTransaction_ = next->get<std::int64_t>();
    auto readList = [&root](const char* key, std::vector<PurchaseOrder>& list) {
        auto it = root.find(key);
        if (it == root.end() || !it->is_array()) return;
        for (const auto& j : *it) {
            PurchaseOrder order;
            // A malformed entry is skipped alone; the rest of the list still loads.
            if (OrderFromJson(j, order)) list.push_back(std::move(order));
        }
    };
    readList("pending", pending_);
    readList("owned", owned_);
}

// Writes the counter and both lists as one whole file. A failure is logged and the lists in memory
// keep their change.
void StoreService::SaveOrders() {
    nlohmann::ordered_json root;
    root["nextTransaction"] = nextTransaction_;
    root["pending"] = nlohmann::ordered_json::array();
    for (const auto& o : pending_) root["pending"].push_back(OrderToJson(o));
    root["owned"] = nlohmann::ordered_json::array();
    for (const auto& o : owned_) root["owned"].push_back(OrderToJson(o));
    std::string error;
    const std::filesystem::path folder = PersistentData::path();
    // The folder may not exist on a first run. When creating it fails, the write is not tried and
    // `error` tells of the folder.
    if (!Files::CreateDirectories(folder, &error) ||
        !Files::WriteAllTextAtomic(folder / kOrdersFile, JsonDumpCompact(root), &error))
        Debug::LogError("[Store] cannot write the order file: " + error);
}

void StoreService::Initialize() {
    log_.Record("Initialize", std::to_string(products.size()) + " products");
    // A repeated call is logged but starts nothing. After a failure both flags are false, so the
    // game may try again.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    Later([this] {
        initializing_ = false;
        if (failInitialize) {
            initializeFailed("PurchasingUnavailable");
            return;
        }
        // Set before the delegate is raised, so a handler can already call GetProduct and
        // Purchase.
        initialized_ = true;
        initialized();
        // Orders of an earlier run that the game never confirmed.
        LoadOrders();
        // A handler may confirm the order at once, which erases from pending_; the loop therefore
        // walks a copy.
        const std::vector<PurchaseOrder> pending = pending_;
        for (const auto& order : pending) {
            log_.Record("Redeliver", order.transactionId);
            purchaseCompleted(order);
        }
    });
}

// The result points into `products` and is valid only until that vector changes, for instance
// through Apply.
const StoreProduct* StoreService::Find(const std::string& productId) const {
    for (const auto& p : products)
        if (p.id == productId) return &p;
    return nullptr;
}

const StoreProduct* StoreService::GetProduct(const std::string& productId) const {
    return initialized_ ? Find(productId) : nullptr;
}

// Purchase puts only non-consumables on the owned list, and MakeOrder gives each order a single
// item, so comparing cart[0] is enough.
bool StoreService::Owns(const std::string& productId) {
    LoadOrders();
    for (const auto& o : owned_)
        if (!o.cart.empty() && o.cart[0].productId == productId) return true;
    return false;
}

// Returns the live list, which ConfirmPendingPurchase shrinks; copy it before confirming in a
// loop.
const std::vector<PurchaseOrder>& StoreService::PendingOrders() {
    LoadOrders();
    return pending_;
}

// Uses up a transaction id but does not save; the caller must call SaveOrders, or a later run
// would issue the id again.
PurchaseOrder StoreService::MakeOrder(const std::string& productId, int quantity) {
    PurchaseOrder order;
    order.cart.push_back({productId, quantity});
    order.transactionId = "LOCAL." + std::to_string(nextTransaction_);
    // With the counter at 7 the order is "LOCAL.7" and the next one "LOCAL.8". At the largest
    // value it stays put, since signed overflow is undefined.
    if (nextTransaction_ < std::numeric_limits<std::int64_t>::max()) ++nextTransaction_;
    nlohmann::ordered_json data;
    data["orderId"] = order.transactionId;
    data["productId"] = productId;
    data["quantity"] = quantity;
    // The signature covers these exact bytes, so the payload carries them as a string; writing the
    // object out anew could change them.
    const std::string json = JsonDumpCompact(data);
    nlohmann::ordered_json payload;
    payload["json"] = json;
    payload["signature"] = Crypto::ToHex(Crypto::HmacSha256(signingKey, json));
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
    if (!product || quantity < 1) {
        // The first matching reason wins. Before initialisation GetProduct is null for known
        // products too, so that case is tested first.
        std::string reason = !initialized_ ? "PurchasingUnavailable" : !product ? "ProductUnavailable" : "BadQuantity";
        Later([this, productId, reason] { purchaseFailed(productId, reason); });
        return;
    }
    switch (product->outcome) {
        case PurchaseOutcome::Complete: {
            // Must come before MakeOrder, which takes its id from the counter in the file.
            LoadOrders();
            PurchaseOrder order = MakeOrder(productId, quantity);
            pending_.push_back(order);
            // A separate copy, so confirming the pending order does not end the ownership.
            if (product->type == ProductType::NonConsumable) owned_.push_back(order);
            // Paid for: the order is on disk before anyone hears of it.
            SaveOrders();
            Later([this, order] { purchaseCompleted(order); });
            break;
        }
        // Cancelled and failed purchases create no order and use up no transaction id.
        case PurchaseOutcome::Cancel: Later([this, productId] { purchaseCancelled(productId); }); break;
        case PurchaseOutcome::Fail:
            Later([this, productId] { purchaseFailed(productId, "PaymentDeclined"); });
            break;
    }
}

bool StoreService::ConfirmPendingPurchase(const std::string& transactionId) {
    log_.Record("ConfirmPendingPurchase", transactionId);
    LoadOrders();
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const PurchaseOrder& o) { return o.transactionId == transactionId; });
    if (it == pending_.end()) return false;
    pending_.erase(it);
    // Saved at once, so the next run does not deliver the order again.
    SaveOrders();
    return true;
}

void StoreService::RestorePurchases() {
    log_.Record("RestorePurchases");
    const bool ok = initialized_;
    if (ok) LoadOrders();
    // The list is copied at the time of the call; a purchase made before the answer arrives is not
    // in it. Before initialisation the answer is just restoreCompleted(false).
    std::vector<PurchaseOrder> owned = ok ? owned_ : std::vector<PurchaseOrder>{};
    Later([this, owned, ok] {
        for (const auto& o : owned) purchaseRestored(o);
        restoreCompleted(ok);
    });
}

}  // namespace engine
