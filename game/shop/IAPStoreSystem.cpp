/*
 * Takes a store purchase from the buy request to the confirmed order, and gives back restored
 * ones. Completed and held-over orders run through Process: receipt check, a check that the goods
 * can be given, the grant, a save, and only then the confirmation to the store. An order cut off
 * before its save is still unconfirmed and can be granted from the store's pending list; one
 * already saved is recognised by its transaction id and just confirmed. Orders arriving before
 * Load or StartGame wait in the deferred list.
 */
#include "game/shop/IAPStoreSystem.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Crypto.h"
#include "engine/runtime/CrashPoint.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Content.h"
#include "engine/services/ServiceCore.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/shop/IAPItem.h"

namespace game {
namespace {

using Json = nlohmann::json;

engine::StoreService& Store() { return engine::Services::store(); }

// A product the store does not know counts as not being non-consumable, so no ownership record is
// made for it.
bool IsNonConsumable(const std::string& productId) {
    const engine::StoreProduct* product = Store().GetProduct(productId);
    return product && product->type == engine::ProductType::NonConsumable;
}

// The result points into `object` and is valid only while that value lives unchanged, which is why
// CheckReceipt keeps each parsed value in a local. A missing key and a value that is not a string
// both give null.
const std::string* StringMember(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

bool IsPending(const std::string& transactionId) {
    const auto& pending = Store().PendingOrders();
    return std::any_of(pending.begin(), pending.end(),
                       [&](const engine::PurchaseOrder& o) { return o.transactionId == transactionId; });
}

}  // namespace

// `self` is a shared cell holding this pointer. Save callbacks keep a weak reference to it and
// look there before touching the system, and OnDestroy sets it to null.
IAPStoreSystem::IAPStoreSystem() : self(std::make_shared<IAPStoreSystem*>(this)) {}

// Disposing drops the retry timer's subscription, whose callback captures a raw `this`.
// DetachStore may have run in OnDestroy already; the attached flag then makes the second call do
// nothing.
IAPStoreSystem::~IAPStoreSystem() {
    disposables.Dispose();
    DetachStore();
}

void IAPStoreSystem::SetupEvents() {
    Assign(gameEvent->OnIAP_Buy, engine::Bind<&IAPStoreSystem::OnIAP_Buy>(this));
    Assign(gameEvent->OnIAP_BuyWithResult, engine::Bind<&IAPStoreSystem::OnIAP_BuyWithResult>(this));
    Assign(gameEvent->GetIAPLocalizedPriceString, engine::Bind<&IAPStoreSystem::GetIAPLocalizedPriceString>(this));
    Assign(gameEvent->GetIAPCurrencyCode, engine::Bind<&IAPStoreSystem::GetIAPCurrencyCode>(this));
    // A catalogue set beforehand is kept. When loading fails the list stays null: buy requests are
    // refused, and delivered orders wait because CanGrant finds no item for them.
    if (!iapItemList && !engine::Content::root().empty()) {
        try {
            if (const auto* id = engine::Content::Setting("iapItemList"); id && id->is_string())
                iapItemList = &engine::Content::Load<IAPItemList>(id->get<std::string>());
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("IAPStoreSystem: the purchase catalogue cannot be loaded: ") + e.what());
        }
    }
    // The store is a service of the engine's runtime; without one there is nothing to buy from.
    if (!engine::Runtime::exists()) return;
    engine::StoreService& store = Store();
    // The handlers are attached before Initialize, so an event raised during that call is not
    // missed. The values kept here are what DetachStore needs to remove them again.
    handlers.initialized = store.initialized += [this] { OnStoreInitialized(); };
    handlers.completed = store.purchaseCompleted += [this](const engine::PurchaseOrder& o) { OnPurchaseCompleted(o); };
    handlers.cancelled = store.purchaseCancelled += [this](const std::string& id) { OnPurchaseCancelled(id); };
    handlers.failed = store.purchaseFailed += [this](const std::string& id, const std::string& reason) {
        OnPurchaseFailed(id, reason);
    };
    handlers.restored = store.purchaseRestored += [this](const engine::PurchaseOrder& o) { OnPurchaseRestored(o); };
    handlers.attached = true;
    store.Initialize();
}

void IAPStoreSystem::Load(SaveData& saveData) { iapSaveData = &saveData.IAP(); }

void IAPStoreSystem::StartGame() {
    started = true;
    // Orders that came before the start are retried first. One of them may also be in the store's
    // pending list below; if it was granted here, Process then finds its transaction id and does
    // not give it twice.
    RetryDeferred();
    if (!handlers.attached || !Store().IsInitialized()) return;
    // The store was ready before this system (a reload): what it holds unconfirmed is not
    // delivered again by itself.
    const std::vector<engine::PurchaseOrder> pending = Store().PendingOrders();
    // The loop runs over a copy because Process can confirm orders, which may change the store's
    // own list.
    for (const auto& order : pending) Process(order);
    // The restore is requested once per system: here when the store was ready first, in
    // OnStoreInitialized when the game started first.
    if (!restored) {
        restored = true;
        Store().RestorePurchases();
    }
}

void IAPStoreSystem::OnDestroy() {
    disposables.Dispose();
    DetachStore();
    *self = nullptr;
}

void IAPStoreSystem::DetachStore() {
    if (!handlers.attached || !engine::Runtime::exists()) return;
    handlers.attached = false;
    engine::StoreService& store = Store();
    store.initialized -= handlers.initialized;
    store.purchaseCompleted -= handlers.completed;
    store.purchaseCancelled -= handlers.cancelled;
    store.purchaseFailed -= handlers.failed;
    store.purchaseRestored -= handlers.restored;
}

void IAPStoreSystem::OnIAP_Buy(std::string productId) {
    IAPItem* item = nullptr;
    // Nothing is paid for that the game could not give.
    if (!iapItemList || !iapItemList->TryGet(productId, item)) {
        engine::Debug::LogError("IAPStoreSystem: no catalogue item for product " + productId);
        return;
    }
    if (!handlers.attached) {
        engine::Debug::LogError("IAPStoreSystem: no store to buy " + productId + " from");
        return;
    }
    Store().Purchase(productId, 1);
}

void IAPStoreSystem::OnIAP_BuyWithResult(std::string productId, std::function<void(bool)> onResult) {
    IAPItem* item = nullptr;
    if (!iapItemList || !iapItemList->TryGet(productId, item) || !handlers.attached) {
        OnIAP_Buy(productId);  // logs why
        if (onResult) onResult(false);
        return;
    }
    // Queued before Purchase is called, so that an outcome reported during that call finds its
    // entry.
    awaited.push_back({productId, std::move(onResult)});
    Store().Purchase(productId, 1);
}

// Answers the oldest request for the product: with two open purchases of the same product, the
// first outcome goes to the first caller. When nobody waits for the product, nothing happens.
void IAPStoreSystem::ReportResult(const std::string& productId, bool granted) {
    const auto it = std::find_if(awaited.begin(), awaited.end(),
                                 [&](const AwaitedPurchase& a) { return a.productId == productId; });
    if (it == awaited.end()) return;
    // Moved out and erased before the call, because the callback may start another purchase and
    // grow `awaited`, which would invalidate the iterator.
    std::function<void(bool)> onResult = std::move(it->onResult);
    awaited.erase(it);
    if (onResult) onResult(granted);
}

// Gives an empty string when no store is attached or the store does not know the product.
std::string IAPStoreSystem::GetIAPLocalizedPriceString(std::string productId) {
    const engine::StoreProduct* product = handlers.attached ? Store().GetProduct(productId) : nullptr;
    return product ? product->localizedPriceString : std::string();
}

std::string IAPStoreSystem::GetIAPCurrencyCode(std::string productId) {
    const engine::StoreProduct* product = handlers.attached ? Store().GetProduct(productId) : nullptr;
    return product ? product->isoCurrencyCode : std::string();
}

void IAPStoreSystem::OnStoreInitialized() {
    if (gameEvent->CbIAP_StoreReady) gameEvent->CbIAP_StoreReady();
    // Before StartGame, OnPurchaseRestored would drop what it is given, so the request is then
    // left to StartGame.
    if (started && !restored) {
        restored = true;
        Store().RestorePurchases();
    }
}

void IAPStoreSystem::OnPurchaseCancelled(const std::string& productId) {
    engine::Debug::Log("IAPStoreSystem: purchase of " + productId + " cancelled");
    ReportResult(productId, false);
}

void IAPStoreSystem::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Debug::LogWarning("IAPStoreSystem: purchase of " + productId + " failed: " + reason);
    ReportResult(productId, false);
}

// Returns the reason for a refusal, or an empty string for an accepted order. The receipt nests
// JSON as text: Payload is a string holding an object, and that object's json member is again a
// string, holding the purchase data. The signature is computed over this innermost text exactly as
// received, so it must be hashed before it is parsed and never after being written out again.
std::string IAPStoreSystem::CheckReceipt(const engine::PurchaseOrder& order) const {
    if (order.cart.size() != 1) return "the order does not hold exactly one line";
    const engine::CartItem& line = order.cart.front();
    if (line.quantity < 1 || line.quantity > kMaxQuantity) return "the order's quantity is out of range";
    // With exceptions switched off, malformed text becomes a discarded value, which the is_object
    // test then refuses; the two parses further down work the same way.
    const Json receipt = Json::parse(order.receipt, nullptr, false);
    if (!receipt.is_object()) return "the receipt is not a JSON object";
    const std::string* store = StringMember(receipt, "Store");
    if (!store || *store != Store().storeName) return "the receipt is not of this store";
    const std::string* transactionId = StringMember(receipt, "TransactionID");
    if (!transactionId || *transactionId != order.transactionId) return "the receipt names another transaction";
    const std::string* payloadText = StringMember(receipt, "Payload");
    const Json payload = payloadText ? Json::parse(*payloadText, nullptr, false) : Json();
    const std::string* data = payload.is_object() ? StringMember(payload, "json") : nullptr;
    const std::string* signature = payload.is_object() ? StringMember(payload, "signature") : nullptr;
    if (!data || !signature) return "the receipt's payload lacks its data or signature";
    const std::string& key = Store().verificationKey;
    if (key.empty()) return "no receipt verification key is configured";
    std::vector<std::uint8_t> given;
    const engine::Crypto::Digest expected = engine::Crypto::HmacSha256(key, *data);
    if (!engine::Crypto::FromHex(*signature, given) || !engine::Crypto::ConstantTimeEquals(given, expected))
        return "the receipt's signature does not verify";
    // Only signed data from here on.
    const Json signedData = Json::parse(*data, nullptr, false);
    if (!signedData.is_object()) return "the signed data is not a JSON object";
    const std::string* orderId = StringMember(signedData, "orderId");
    if (!orderId || *orderId != order.transactionId) return "the signed data names another transaction";
    const std::string* productId = StringMember(signedData, "productId");
    if (!productId || *productId != line.productId) return "the signed product is not the ordered one";
    // For an ordered quantity of 3 the signed value must be the integer 3. A missing quantity is
    // refused, not read as 1, and so is 3.0, which the parser stores as a floating-point number.
    auto quantity = signedData.find("quantity");
    if (quantity == signedData.end() || !quantity->is_number_integer() || quantity->get<long long>() != line.quantity)
        return "the signed quantity is not the ordered one";
    return {};
}

void IAPStoreSystem::OnPurchaseCompleted(const engine::PurchaseOrder& order) {
    engine::CrashPoint::Reach("iap-delivered");
    Process(order);
}

void IAPStoreSystem::Process(const engine::PurchaseOrder& order) {
    const std::string rejected = CheckReceipt(order);
    if (!rejected.empty()) {
        engine::Debug::LogError("IAPStoreSystem: purchase " + order.transactionId + " rejected: " + rejected);
        return;
    }
    // Before Load there is no save in which to look up the transaction or to note the grant.
    if (!iapSaveData) {
        Defer(order);
        return;
    }
    // Granted before, but delivered again because the store has no confirmation yet. Nothing is
    // given a second time; the save still has to succeed before the store is told.
    if (iapSaveData->HasGrantedTransaction(order.transactionId)) {
        SaveThenConfirm(order.transactionId);
        return;
    }
    std::string reason;
    if (!CanGrant(order, reason)) {
        engine::Debug::Log("IAPStoreSystem: purchase " + order.transactionId + " waits: " + reason);
        Defer(order);
        return;
    }
    Grant(order);
    // Kept until the save is durable, so that whoever waits for the purchase hears of success only
    // then.
    grantedUnreported.emplace_back(order.transactionId, order.cart.front().productId);
    deferred.erase(std::remove_if(deferred.begin(), deferred.end(),
                                  [&](const engine::PurchaseOrder& o) { return o.transactionId == order.transactionId; }),
                   deferred.end());
    engine::CrashPoint::Reach("iap-granted");
    SaveThenConfirm(order.transactionId);
}

// `reason` is filled only when the answer is false. It changes no state, so an order that cannot
// be granted now can be asked about again later.
bool IAPStoreSystem::CanGrant(const engine::PurchaseOrder& order, std::string& reason) {
    if (!started) {
        reason = "the game has not started";
        return false;
    }
    for (const engine::CartItem& line : order.cart) {
        IAPItem* item = nullptr;
        if (!iapItemList || !iapItemList->TryGet(line.productId, item)) {
            reason = "no catalogue item for product " + line.productId;
            return false;
        }
        if (!item->CanGrant(gameEvent)) {
            reason = "product " + line.productId + " cannot be granted now";
            return false;
        }
    }
    return true;
}

// Call it only after CanGrant returned true for the same order: the catalogue and the items found
// in it are used without a null test.
void IAPStoreSystem::Grant(const engine::PurchaseOrder& order) {
    std::vector<IAPItem*> saleEnded;
    for (const engine::CartItem& line : order.cart) {
        IAPItem* item = nullptr;
        iapItemList->TryGet(line.productId, item);
        for (int i = 0; i < line.quantity; ++i) {
            item->GrantFirstTime(gameEvent);
            // With a quantity of 3 the item is granted three times, but its sale is ended only
            // once, after the first.
            if (std::find(saleEnded.begin(), saleEnded.end(), item) != saleEnded.end()) continue;
            saleEnded.push_back(item);
            if (gameEvent->OnEndSaleByIAPItem) gameEvent->OnEndSaleByIAPItem(item);
        }
    }
    if (gameEvent->OnTenjin_Transaction) gameEvent->OnTenjin_Transaction(order);
    if (gameEvent->OnByteBrew_TrackIAP) gameEvent->OnByteBrew_TrackIAP(order);
    const DateTimeRaw now(GameTime::Now());
    for (const engine::CartItem& line : order.cart)
        if (IsNonConsumable(line.productId)) iapSaveData->AddPurchasedNonConsumable({line.productId, now});
    // Noted in the same save data that Process searches, so a later delivery of this order is not
    // granted again.
    iapSaveData->AddGrantedTransaction(order.transactionId);
}

// May be called repeatedly for one id, as the retry timer does; the list holds it once. The store
// hears nothing until the save reports that it is durable.
void IAPStoreSystem::SaveThenConfirm(const std::string& transactionId) {
    if (std::find(unconfirmed.begin(), unconfirmed.end(), transactionId) == unconfirmed.end())
        unconfirmed.push_back(transactionId);
    if (!gameEvent->OnSaveGameNow) {
        engine::Debug::LogWarning("IAPStoreSystem: no save is possible; purchase " + transactionId +
                                  " stays unconfirmed");
        return;
    }
    std::weak_ptr<IAPStoreSystem*> weak = self;
    gameEvent->OnSaveGameNow([weak](bool durable) {
        const auto alive = weak.lock();
        IAPStoreSystem* system = alive ? *alive : nullptr;
        if (!system) return;
        if (!durable) {
            system->ScheduleConfirmRetry();
            return;
        }
        engine::CrashPoint::Reach("iap-saved");
        // A durable save ends the back-off, so the next failure starts again at 1 second.
        system->retryDelay = 0;
        // Everything granted up to this save is in the file now.
        const std::vector<std::string> ids = std::move(system->unconfirmed);
        system->unconfirmed.clear();
        for (const std::string& id : ids) Store().ConfirmPendingPurchase(id);
        engine::CrashPoint::Reach("iap-confirmed");
        // Outcomes are reported only after every order of this save has been confirmed, so a
        // callback that ends the system cannot leave some of them unconfirmed. An id without an
        // entry here was not newly granted by Process, and is passed over.
        auto& reports = system->grantedUnreported;
        for (const std::string& id : ids) {
            const auto it = std::find_if(reports.begin(), reports.end(), [&](const auto& r) { return r.first == id; });
            if (it == reports.end()) continue;
            const std::string productId = std::move(it->second);
            reports.erase(it);
            // The outcome may start another purchase; this system may be gone after it.
            system->ReportResult(productId, true);
            if (!*alive) return;
        }
    });
}

void IAPStoreSystem::ScheduleConfirmRetry() {
    if (retryArmed || unconfirmed.empty()) return;
    retryArmed = true;
    // The wait doubles up to a cap: 1, 2, 4, 8, 16, 32 and then 60 seconds, since min(64, 60) is
    // 60. The armed flag keeps it to one timer for all unconfirmed orders.
    retryDelay = retryDelay <= 0 ? 1.0 : std::min(retryDelay * 2, 60.0);
    engine::Debug::Log(fmt::format("IAPStoreSystem: no save yet; purchases stay unconfirmed, saving again in {} s",
                                   retryDelay));
    engine::Observables::Timer(retryDelay)
        .Subscribe([this](const std::int64_t&) {
            retryArmed = false;
            // Any listed id will do, because a durable save confirms the whole list.
            if (!unconfirmed.empty()) SaveThenConfirm(unconfirmed.front());
        })
        .AddTo(disposables);
}

// An order delivered again while it waits is kept only once, by its transaction id.
void IAPStoreSystem::Defer(const engine::PurchaseOrder& order) {
    for (const auto& o : deferred)
        if (o.transactionId == order.transactionId) return;
    deferred.push_back(order);
}

void IAPStoreSystem::RetryDeferred() {
    // The list is emptied first because Process puts an order back through Defer when it still
    // cannot be granted; looping over `deferred` itself would change it under the loop.
    const std::vector<engine::PurchaseOrder> waiting = std::move(deferred);
    deferred.clear();
    for (const auto& order : waiting) Process(order);
}

// Each line is handled on its own: an unknown product is logged and skipped, and the rest of the
// order goes on.
void IAPStoreSystem::OnPurchaseRestored(const engine::PurchaseOrder& order) {
    if (!iapSaveData || !started) return;
    const std::string rejected = CheckReceipt(order);
    if (!rejected.empty()) {
        engine::Debug::LogError("IAPStoreSystem: restore of " + order.transactionId + " rejected: " + rejected);
        return;
    }
    // Not granted yet: the purchase sequence gives it, once.
    if (IsPending(order.transactionId)) return;
    bool changed = false;
    for (const engine::CartItem& line : order.cart) {
        IAPItem* item = nullptr;
        if (!iapItemList || !iapItemList->TryGet(line.productId, item)) {
            engine::Debug::LogError("IAPStoreSystem: restore: no catalogue item for product " + line.productId);
            continue;
        }
        // An item that needs no regrant, such as one made up only of consumables, is left alone
        // here but still reaches the ownership record below.
        if (item->DoesRequireRegrant(gameEvent)) {
            if (item->CanIdempotentRegrant(gameEvent)) {
                for (int i = 0; i < line.quantity; ++i) item->IdempotentRegrant(gameEvent);
                changed = true;
            } else {
                engine::Debug::LogError("IAPStoreSystem: restore of product " + line.productId +
                                        " cannot be granted now");
            }
        }
        if (IsNonConsumable(line.productId) && !iapSaveData->HasPurchasedNonConsumable(line.productId)) {
            iapSaveData->AddPurchasedNonConsumable({line.productId, DateTimeRaw(GameTime::Now())});
            changed = true;
        }
    }
    // One save covers all lines, and only when something changed. It takes no callback, since a
    // restored order has nothing to confirm.
    if (changed && gameEvent->OnSaveGameNow) gameEvent->OnSaveGameNow(nullptr);
}

}  // namespace game
