/*
 * Brings up the attribution client in step with the advertisement service. Start connects at once
 * or waits for the bridge's initialized event, and both ways end in Connect, which names the
 * store, connects, then starts the impression subscription on a TenjinToMax of the same object.
 * That component subscribes directly if the ad service is ready and otherwise polls in a
 * coroutine. listening_ tells whether startedToken_ is still registered, so the handler is removed
 * by either the event or OnDestroy, not both.
 */
#include "game/services/TenjinBridge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ServiceCore.h"
#include "game/services/MaxBridge.h"

namespace game {

ZX_REGISTER(TenjinBridge, ZX_BASES(engine::Behaviour), maxBridge);
ZX_REGISTER(TenjinToMax, ZX_BASES(engine::Behaviour));

const std::string& TenjinBridge::SdkKey() { return engine::Services::attribution().sdkKey(); }

void TenjinBridge::Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                               double unitPrice, const std::string& transactionId, const std::string& receipt,
                               const std::string& signature) {
    engine::Services::attribution().GetInstance(SdkKey()).Transaction(
        {productId, currencyCode, quantity, unitPrice, transactionId, receipt, signature});
}

void TenjinBridge::Start() {
    MaxBridge* bridge = maxBridge.get();
    // Without a bridge there is no configuration to wait for, so this way skips the opt-in step.
    if (!bridge) {
        Connect();
        return;
    }
    if (bridge->IsSdkInitialized) {
        InitWithConfiguration(bridge->SdkConfiguration);
        return;
    }
    startedToken_ = bridge->OnSdkInitialized += engine::Bind<&TenjinBridge::InitWithConfiguration>(this);
    listening_ = true;
}

void TenjinBridge::InitWithConfiguration(const engine::AdConfiguration& configuration) {
    // Start also calls this directly, with nothing registered; the flag then keeps an unset token
    // from being removed.
    if (listening_) {
        if (MaxBridge* bridge = maxBridge.get()) bridge->OnSdkInitialized -= startedToken_;
        listening_ = false;
    }
    auto& client = engine::Services::attribution().GetInstance(SdkKey());
    // Consent given in a GDPR region's flow covers attribution.
    if (configuration.consentFlowUserGeography == 1) client.OptIn();
    Connect();
}

void TenjinBridge::Connect() {
    auto& client = engine::Services::attribution().GetInstance(SdkKey());
    client.SetAppStore("GooglePlay");
    client.Connect();
    if (auto* toMax = GetComponent<TenjinToMax>()) toMax->SubscribeToMax(SdkKey());
}

void TenjinBridge::OnApplicationPause(bool paused) {
    // The resume path repeats only the connection, not the store name or the impression
    // subscription.
    if (paused) return;
    engine::Services::attribution().GetInstance(SdkKey()).Connect();
}

void TenjinBridge::OnDestroy() {
    if (!listening_) return;
    if (MaxBridge* bridge = maxBridge.get()) bridge->OnSdkInitialized -= startedToken_;
    listening_ = false;
}

void TenjinToMax::SubscribeToMax(const std::string& key) {
    sdkKey = key;
    if (engine::Services::ads().IsInitialized()) {
        engine::Services::attribution().GetInstance(sdkKey).SubscribeToAdImpressions();
        return;
    }
    // A repeated call replaces the waiting coroutine, so two polls never run side by side.
    if (corSubscribeToMax) StopCoroutine(corSubscribeToMax);
    corSubscribeToMax = StartCoroutine(SubscribeWhenStarted());
}

engine::Routine TenjinToMax::SubscribeWhenStarted() {
    int counter = 0;
    while (true) {
        if (engine::Services::ads().IsInitialized()) {
            engine::Services::attribution().GetInstance(sdkKey).SubscribeToAdImpressions();
            break;
        }
        ++counter;
        // The counter is 1 at the first wait and the exponent stops at 6. If all ten checks fail,
        // the error comes after 2 + 4 + 8 + 16 + 32 + 5 * 64 = 382 seconds.
        co_await engine::WaitForSeconds{std::pow(2.0f, static_cast<float>(std::min(counter, 6)))};
        if (counter > 9) {
            engine::Debug::LogError(
                "TenjinBridgeInitializer: Failed to subscribe to the advertisement service's impression revenue");
            break;
        }
    }
    corSubscribeToMax = {};
}

void TenjinToMax::OnDestroy() {
    if (corSubscribeToMax) StopCoroutine(corSubscribeToMax);
    corSubscribeToMax = {};
}

}  // namespace game
