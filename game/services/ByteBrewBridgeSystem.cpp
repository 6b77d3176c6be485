/*
 * Turns game events into named analytics events whose parameters are all strings, and sends them
 * through SendEvent, which needs a bound component record. The record comes from the first entity
 * set up with one, or from a search in StartGame; binding it also starts the forwarding of log
 * lines. Independently of the record, OnUpdate keeps trying until the client has started and the
 * remote configuration callback can be registered. Purchases take their own path, from the order's
 * receipt straight to the bridge.
 */
#include "game/services/ByteBrewBridgeSystem.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/services/ServiceCore.h"
#include "engine/services/StoreService.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/save/SaveData.h"
#include "game/services/ByteBrewBridge.h"
#include "game/services/ByteBrewBridgeComponent.h"
#include "game/services/StoreReceipt.h"

namespace game {

// Routes the game's analytics slots to the members below. The last three answer questions and
// return a value; the others send something, except OnSetupEntity, which is listened to only until
// a record is bound.
void ByteBrewBridgeSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&ByteBrewBridgeSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnByteBrew_Event_MapCleared, engine::Bind<&ByteBrewBridgeSystem::MapCleared>(this));
    Assign(gameEvent->OnByteBrew_Event_GameOver, engine::Bind<&ByteBrewBridgeSystem::GameOver>(this));
    Assign(gameEvent->OnByteBrew_Event_Stuck, engine::Bind<&ByteBrewBridgeSystem::Stuck>(this));
    Assign(gameEvent->OnByteBrew_Event_QuestCleared, engine::Bind<&ByteBrewBridgeSystem::QuestCleared>(this));
    Assign(gameEvent->OnByteBrew_Event_Upgraded, engine::Bind<&ByteBrewBridgeSystem::Upgraded>(this));
    Assign(gameEvent->OnByteBrew_Event_PlayerDied, engine::Bind<&ByteBrewBridgeSystem::PlayerDied>(this));
    Assign(gameEvent->OnByteBrew_Event_HealthDied, engine::Bind<&ByteBrewBridgeSystem::HealthDied>(this));
    Assign(gameEvent->OnByteBrew_Event_Reward, engine::Bind<&ByteBrewBridgeSystem::Reward>(this));
    Assign(gameEvent->OnByteBrew_Event_RewardReceived, engine::Bind<&ByteBrewBridgeSystem::RewardReceived>(this));
    Assign(gameEvent->OnByteBrew_Event_Interstitial, engine::Bind<&ByteBrewBridgeSystem::Interstitial>(this));
    Assign(gameEvent->OnByteBrew_Event_InterstitialReceived,
           engine::Bind<&ByteBrewBridgeSystem::InterstitialReceived>(this));
    Assign(gameEvent->OnByteBrew_Event_Progress, engine::Bind<&ByteBrewBridgeSystem::Progress>(this));
    Assign(gameEvent->OnByteBrew_Event_DebugInGameUI, engine::Bind<&ByteBrewBridgeSystem::DebugInGameUI>(this));
    Assign(gameEvent->OnByteBrew_Event_CollectionUpgraded,
           engine::Bind<&ByteBrewBridgeSystem::CollectionUpgraded>(this));
    Assign(gameEvent->OnByteBrew_Event_ContactSupport, engine::Bind<&ByteBrewBridgeSystem::ContactSupport>(this));
    Assign(gameEvent->OnByteBrew_TrackIAP, engine::Bind<&ByteBrewBridgeSystem::TrackIAP>(this));
    Assign(gameEvent->GetByteBrew_IsInitialized, engine::Bind<&ByteBrewBridgeSystem::IsInitialized>(this));
    Assign(gameEvent->GetByteBrew_Config_IsReady, engine::Bind<&ByteBrewBridgeSystem::IsConfigReady>(this));
    Assign(gameEvent->GetByteBrew_Config, engine::Bind<&ByteBrewBridgeSystem::GetConfig>(this));
}

// Keeps a pointer and not a copy, so the save data must outlive its use here, and each event reads
// the values current when it is sent.
void ByteBrewBridgeSystem::Load(SaveData& saveData) { saveData_ = &saveData; }

void ByteBrewBridgeSystem::OnSetupEntity(Entity* entity) {
    ByteBrewBridgeComponent* record = nullptr;
    if (entity->TryGetComponent(record)) Bind(record);
}

void ByteBrewBridgeSystem::Bind(ByteBrewBridgeComponent* record) {
    component = record;
    // The first record wins: entities set up later are no longer examined.
    Disconnect(gameEvent->OnSetupEntity);
    // Guards against a second subscription, which would pass each log line on twice and lose the
    // first token.
    if (!listeningToLog_) {
        logToken_ = engine::Debug::logMessageReceived() += engine::Bind<&ByteBrewBridgeSystem::SendEventLog>(this);
        listeningToLog_ = true;
    }
}

// Empties the shared slot first, so that a configuration callback the service still holds finds
// null and does nothing. The log delegate is bound to this object and has to be released too.
void ByteBrewBridgeSystem::OnDestroy() {
    *self_ = nullptr;
    if (listeningToLog_) engine::Debug::logMessageReceived() -= logToken_;
    listeningToLog_ = false;
}

void ByteBrewBridgeSystem::StartGame() {
    // Falls back to the scene when no entity setup delivered a record: from the bridge script to
    // its entity holder, then to that entity's record. Each step may come up empty, and the system
    // then stays unbound.
    if (!component) {
        if (auto* bridge = engine::FindObjectOfType<ByteBrewBridge>()) {
            EntityComponent* holder = nullptr;
            ByteBrewBridgeComponent* record = nullptr;
            if (EntityComponentProxyUtility::TryGetEntityComponent(*bridge, holder) && holder->owner() &&
                holder->owner()->TryGetComponent(record))
                Bind(record);
        }
    }
    TrySetupBridge();
}

void ByteBrewBridgeSystem::TrySetupBridge() {
    // The callback is registered once, and only after the client has started. Until then the call
    // does nothing and OnUpdate repeats it.
    if (isBridgeSetupped || !ByteBrewBridge::IsInitialized()) return;
    // Captures a weak pointer and not `this`. The lock fails once the system is freed, and the
    // inner pointer is null once OnDestroy has run, so both are checked before gameEvent is
    // touched.
    ByteBrewBridge::RemoteConfigsUpdated([self = std::weak_ptr<ByteBrewBridgeSystem*>(self_)] {
        if (auto alive = self.lock(); alive && *alive) (*alive)->gameEvent->CbByteBrew_Config_Updated();
    });
    isBridgeSetupped = true;
}

void ByteBrewBridgeSystem::OnUpdate(float deltaTime) {
    if (isBridgeSetupped) return;
    // Counts down to one attempt about every 3 seconds. With 0.01 left, a frame of 0.016 gives
    // -0.006, which triggers an attempt and starts again at the full 3; the overshoot is not
    // carried over. A remainder of exactly 0 waits for one more frame.
    trySetupBridgeCooldown -= deltaTime;
    if (trySetupBridgeCooldown >= 0) return;
    trySetupBridgeCooldown = TRY_SETUP_BRIDGE_COOLDOWN_DURATION;
    TrySetupBridge();
}

void ByteBrewBridgeSystem::SendEvent(const char* name, engine::EventParameters parameters) {
    // Without a record the event is dropped, not queued. Only the first drop writes an error line,
    // which names that event; later ones are silent.
    if (!component || !component->byteBrewBridge) {
        if (!reportedMissingRecord_) {
            reportedMissingRecord_ = true;
            // The forwarder must not re-enter this send with the line.
            sending_ = true;
            engine::Debug::LogError(std::string("ByteBrewBridgeSystem: no bridge record in the scene; \"") + name +
                                    "\" and later events are not sent");
            sending_ = false;
        }
        return;
    }
    // Log lines written while the flag is set are ignored by SendEventLog, not kept for later.
    sending_ = true;
    ByteBrewBridge::NewCustomEvent(name, std::move(parameters));
    sending_ = false;
}

// Empty before the save data is loaded or while there is no current map group; the parameter is
// still sent, with an empty value.
std::string ByteBrewBridgeSystem::MapGroupID() const {
    return saveData_ && saveData_->CurrentMapGroupID() ? *saveData_->CurrentMapGroupID() : std::string();
}

// Gives "0" before the save data is loaded.
std::string ByteBrewBridgeSystem::PlayTime() const {
    return std::to_string(saveData_ ? saveData_->Player().PlayTime() : 0);
}

// The group comes from the argument and not from the save data, so the event names the cleared
// group whatever the current one is by then.
void ByteBrewBridgeSystem::MapCleared(std::string id, int clearCount) {
    SendEvent("MapCleared", {{"mapGroupID", std::move(id)}, {"clearCount", std::to_string(clearCount)}, {"playTime", PlayTime()}});
}
void ByteBrewBridgeSystem::GameOver() { SendEvent("GameOver", {{"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}}); }
void ByteBrewBridgeSystem::Stuck() { SendEvent("Stuck", {{"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}}); }
void ByteBrewBridgeSystem::QuestCleared(std::string id) {
    SendEvent("QuestCleared", {{"id", std::move(id)}, {"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}});
}
void ByteBrewBridgeSystem::Upgraded(std::string id, int level) {
    SendEvent("Upgraded", {{"id", std::move(id)},
                           {"level", std::to_string(level)},
                           {"mapGroupID", MapGroupID()},
                           {"playTime", PlayTime()}});
}
// The count is the save's total at the moment of sending, so whether this death is included
// depends on the save being updated before the event is raised.
void ByteBrewBridgeSystem::PlayerDied() {
    SendEvent("PlayerDied", {{"count", std::to_string(saveData_ ? saveData_->Player().DiedCount() : 0)},
                             {"mapGroupID", MapGroupID()},
                             {"playTime", PlayTime()}});
}
// Sent under the name "ResObjDied", which differs from the method's; a search for the event in the
// analytics data must use the sent name.
void ByteBrewBridgeSystem::HealthDied(std::string id) {
    SendEvent("ResObjDied", {{"id", std::move(id)}, {"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}});
}
// Reward and RewardReceived carry no play time, unlike the interstitial events.
void ByteBrewBridgeSystem::Reward(std::string id, std::string desc) {
    SendEvent("Reward", {{"id", std::move(id)}, {"desc", std::move(desc)}, {"mapGroupID", MapGroupID()}});
}
void ByteBrewBridgeSystem::RewardReceived(std::string id, std::string desc) {
    SendEvent("RewardReceived", {{"id", std::move(id)}, {"desc", std::move(desc)}, {"mapGroupID", MapGroupID()}});
}
void ByteBrewBridgeSystem::Interstitial() {
    SendEvent("Interstitial", {{"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}});
}
void ByteBrewBridgeSystem::InterstitialReceived() {
    SendEvent("InterstitialReceived", {{"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}});
}
void ByteBrewBridgeSystem::Progress(int progress) {
    SendEvent("Progress", {{"progress", std::to_string(progress)}, {"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}});
}
void ByteBrewBridgeSystem::DebugInGameUI() {
    SendEvent("DebugInGameUI", {{"mapGroupID", MapGroupID()}, {"playTime", PlayTime()}});
}
void ByteBrewBridgeSystem::CollectionUpgraded(std::string id, int level) {
    SendEvent("CollectionUpgraded", {{"id", std::move(id)}, {"level", std::to_string(level)}});
}
// Attaches what errorLogs has gathered. SendEventLog feeds it, and the log is heard only from Bind
// on, so errors from before that are not in the report.
void ByteBrewBridgeSystem::ContactSupport(std::string reportUserId, std::string reportTimestamp) {
    SendEvent("ContactSupport", {{"reportUserId", std::move(reportUserId)},
                                 {"reportTimestamp", std::move(reportTimestamp)},
                                 {"recentErrorCount", std::to_string(errorLogs.RecentErrorCount())},
                                 {"recentErrors", errorLogs.RecentErrorsText()}});
}

// Also needs a bound record, since SendEvent would drop events without one. IsConfigReady asks
// only the client, as reading remote values does not use the record.
bool ByteBrewBridgeSystem::IsInitialized() const { return component && ByteBrewBridge::IsInitialized(); }
bool ByteBrewBridgeSystem::IsConfigReady() const {
    return ByteBrewBridge::IsInitialized() && ByteBrewBridge::RemoteConfigsReady();
}
std::string ByteBrewBridgeSystem::GetConfig(std::string key, std::string defaultValue) const {
    return ByteBrewBridge::GetRemoteConfigForKey(key, defaultValue);
}

void ByteBrewBridgeSystem::SendEventLog(const std::string& condition, const std::string& stackTrace,
                                        engine::LogType type) {
    // Checked before OnLog, so a line written during a send does not enter the recent errors
    // either.
    if (sending_) return;
    auto parameters = errorLogs.OnLog(condition, stackTrace, type, engine::Time::time());
    // The forwarder decides whether a line is worth an event; an empty result sends nothing.
    if (parameters) SendEvent("Log", std::move(*parameters));
}

// Reports each cart item as its own purchase event, all with the same receipt data. An item whose
// product the store does not know is skipped and the rest go on.
void ByteBrewBridgeSystem::TrackIAP(const engine::PurchaseOrder& order) {
    for (const engine::CartItem& item : order.cart) {
        const engine::StoreProduct* product = engine::Services::store().GetProduct(item.productId);
        if (!product) continue;
        const GooglePlayReceipt receipt = ReadGooglePlayReceipt(order.receipt);
        // The receipt belongs to the whole order, so a foreign one rules out the remaining items
        // as well, hence return and not continue.
        if (receipt.kind == GooglePlayReceipt::Kind::Foreign) return;
        if (receipt.kind == GooglePlayReceipt::Kind::Incomplete) {
            engine::Debug::LogError("ByteBrewBridgeSystem: No signature or json in receipt for Android IAP");
            continue;
        }
        // The amount is the price for the whole quantity: 3 items at 1.99 are reported as 5.97. It
        // is multiplied as double and narrowed to float only at the end.
        ByteBrewBridge::TrackGoogleInAppPurchaseEvent(
            {"Google Play Store", product->isoCurrencyCode,
             static_cast<float>(product->localizedPrice * static_cast<double>(item.quantity)), product->id, "IAP",
             receipt.json, receipt.signature});
    }
}

}  // namespace game
