#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"

namespace game {

class MaxBridge;

// Starts the analytics client once the advertisement service has started (its consent flow comes
// first), checks that it has started and retries, and passes the game's calls to it.
class ByteBrewBridge : public engine::Behaviour {
public:
    engine::Ref<MaxBridge> maxBridge;

    void Start() override;
    void OnDestroy() override;

    static bool IsInitialized();
    static void NewCustomEvent(const std::string& name, engine::EventParameters parameters);
    static void RemoteConfigsUpdated(std::function<void()> action);
    static bool RemoteConfigsReady();
    static std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue);
    static void TrackGoogleInAppPurchaseEvent(const engine::StorePurchaseReport& report);

    static constexpr float kFirstCheckSeconds = 10;
    static constexpr int kMaxRetries = 100;

private:
    void StartClient(const engine::AdConfiguration& configuration);
    engine::Routine CheckStarted();
    engine::DelegateToken startedToken_{};
    bool listening_ = false;
};

// Forwards the advertisement service's paid-impression revenue to the analytics client; waits for
// the service with a back-off of 2, 4, 8, 16, 32, then 64 seconds, ten checks at most.
class ByteBrewToMax : public engine::Behaviour {
public:
    engine::RoutineHandle corSubscribeToMax;

    void SubscribeToMax();
    void OnDestroy() override;

    // The analytics ad type of a format: app-open ads count as interstitials, MREC ones as banners.
    static engine::AdRevenueType RevenueTypeOf(engine::AdFormat format);

private:
    engine::Routine SubscribeWhenStarted();
    void Subscribe();
    engine::DelegateToken tokens_[engine::kAdFormatCount]{};
    bool subscribed_ = false;
};

}  // namespace game
