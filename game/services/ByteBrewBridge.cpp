/*
 * Starts the analytics client, directly or once MaxBridge reports that its SDK is ready, and then
 * watches over it with a retry routine. Starting the client also tells a ByteBrewToMax on the same
 * object to listen for paid impressions, which it does at once or after polling the advertisement
 * service. The static methods hand the game's calls to the same client. Both behaviours remove
 * their delegate tokens in OnDestroy.
 */
#include "game/services/ByteBrewBridge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceCore.h"
#include "game/services/MaxBridge.h"

namespace game {

ZX_REGISTER(ByteBrewBridge, ZX_BASES(engine::Behaviour), maxBridge);
ZX_REGISTER(ByteBrewToMax, ZX_BASES(engine::Behaviour));

namespace {

engine::AnalyticsService& Client() { return engine::Services::analytics(); }

// Two to the power of the counter, capped at 6: counter 1 gives 2 seconds, 3 gives 8, and 6 or
// more gives 64.
float BackOffSeconds(int counter) { return std::pow(2.0f, static_cast<float>(std::min(counter, 6))); }

}  // namespace

void ByteBrewBridge::Start() {
    MaxBridge* bridge = maxBridge.get();
    // Without a MaxBridge there is nothing to wait for, so the client starts right away with a
    // default configuration.
    if (bridge && !bridge->IsSdkInitialized) {
        startedToken_ = bridge->OnSdkInitialized += engine::Bind<&ByteBrewBridge::StartClient>(this);
        listening_ = true;
        return;
    }
    StartClient(bridge ? bridge->SdkConfiguration : engine::AdConfiguration{});
}

void ByteBrewBridge::StartClient(const engine::AdConfiguration& /*configuration*/) {
    // Reached through the delegate: the subscription is dropped first, so that a second
    // announcement cannot start the client and its check routine again.
    if (listening_) {
        if (MaxBridge* bridge = maxBridge.get()) bridge->OnSdkInitialized -= startedToken_;
        listening_ = false;
    }
    Client().Initialize();
    StartCoroutine(CheckStarted());
    if (auto* toMax = GetComponent<ByteBrewToMax>()) toMax->SubscribeToMax();
}

// Checks after 10 seconds, then calls Initialize again before each back-off wait while the client
// is not up. The waits are 2, 4, 8, 16, 32 and then 64 seconds, so with 100 rounds it gives up
// after roughly 6,150 seconds.
engine::Routine ByteBrewBridge::CheckStarted() {
    co_await engine::WaitForSeconds{kFirstCheckSeconds};
    int counter = 0;
    while (true) {
        if (!Client().IsInitialized()) {
            engine::Debug::LogWarning("ByteBrewBridge: Failed to initialize ByteBrew; Retrying...(" +
                                      std::to_string(counter) + ")");
            Client().Initialize();
        }
        ++counter;
        co_await engine::WaitForSeconds{BackOffSeconds(counter)};
        if (Client().IsInitialized()) co_return;
        if (counter >= kMaxRetries) {
            engine::Debug::LogError("ByteBrewBridge: Failed to initialize ByteBrew; Max retries reached");
            co_return;
        }
    }
}

void ByteBrewBridge::OnDestroy() {
    // Only a bridge destroyed while still waiting for MaxBridge has a token to remove; StartClient
    // has already removed it otherwise.
    if (!listening_) return;
    if (MaxBridge* bridge = maxBridge.get()) bridge->OnSdkInitialized -= startedToken_;
    listening_ = false;
}

bool ByteBrewBridge::IsInitialized() { return Client().IsInitialized(); }

void ByteBrewBridge::NewCustomEvent(const std::string& name, engine::EventParameters parameters) {
    Client().CustomEvent(name, std::move(parameters));
}

void ByteBrewBridge::RemoteConfigsUpdated(std::function<void()> action) { Client().RemoteConfigsUpdated(std::move(action)); }

bool ByteBrewBridge::RemoteConfigsReady() { return Client().RemoteConfigsReady(); }

std::string ByteBrewBridge::GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) {
    return Client().GetRemoteConfigForKey(key, defaultValue);
}

void ByteBrewBridge::TrackGoogleInAppPurchaseEvent(const engine::StorePurchaseReport& report) {
    Client().StorePurchaseEvent(report);
}

engine::AdRevenueType ByteBrewToMax::RevenueTypeOf(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Interstitial:
        case engine::AdFormat::AppOpen: return engine::AdRevenueType::Interstitial;
        case engine::AdFormat::Rewarded: return engine::AdRevenueType::Reward;
        case engine::AdFormat::Banner:
        case engine::AdFormat::MRec: return engine::AdRevenueType::Banner;
    }
    // Reached only by a value outside the listed formats, which is then counted as a banner.
    return engine::AdRevenueType::Banner;
}

void ByteBrewToMax::SubscribeToMax() {
    if (engine::Services::ads().IsInitialized()) {
        Subscribe();
        return;
    }
    // A repeated call replaces the routine that is still waiting, so that two never poll side by
    // side.
    if (corSubscribeToMax) StopCoroutine(corSubscribeToMax);
    corSubscribeToMax = StartCoroutine(SubscribeWhenStarted());
}

// With the service absent, the checks fall at about 0, 2, 6, 14, 30, 62, 126, 190, 254 and 318
// seconds, and the error line follows one more 64-second wait later.
engine::Routine ByteBrewToMax::SubscribeWhenStarted() {
    int counter = 0;
    while (true) {
        if (engine::Services::ads().IsInitialized()) {
            Subscribe();
            break;
        }
        ++counter;
        co_await engine::WaitForSeconds{BackOffSeconds(counter)};
        if (counter > 9) {
            engine::Debug::LogError("ByteBrewToMax: Failed to subscribe to the advertisement service's impression revenue");
            break;
        }
    }
    corSubscribeToMax = {};
}

void ByteBrewToMax::Subscribe() {
    // A second subscription would report each impression's revenue twice and overwrite the tokens
    // needed to remove the first.
    if (subscribed_) return;
    subscribed_ = true;
    for (int f = 0; f < engine::kAdFormatCount; ++f) {
        const auto format = static_cast<engine::AdFormat>(f);
        // The token is stored at the format's own index, where OnDestroy looks for it. The handler
        // captures the format and not this object.
        tokens_[f] = engine::Services::ads().events(format).revenuePaid +=
            [format](const std::string& unitId, const engine::AdInfo& info) {
                // The placement gets a prefix: "shop" is sent as "paid_shop".
                Client().AdRevenueEvent(
                    {RevenueTypeOf(format), info.networkName, unitId, "paid_" + info.placement, info.revenue});
            };
    }
}

void ByteBrewToMax::OnDestroy() {
    // Stopped before the tokens are removed, so that the routine cannot subscribe a destroyed
    // object afterwards.
    if (corSubscribeToMax) StopCoroutine(corSubscribeToMax);
    corSubscribeToMax = {};
    if (!subscribed_) return;
    for (int f = 0; f < engine::kAdFormatCount; ++f)
        engine::Services::ads().events(static_cast<engine::AdFormat>(f)).revenuePaid -= tokens_[f];
    subscribed_ = false;
}

}  // namespace game
