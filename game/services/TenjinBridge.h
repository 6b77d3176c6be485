#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/services/AdService.h"

namespace game {

class MaxBridge;

// Connects the attribution client once the advertisement service has started (its consent flow
// comes first), and again on every return from the background. The service key comes from the
// services' settings file only.
class TenjinBridge : public engine::Behaviour {
public:
    engine::Ref<MaxBridge> maxBridge;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static const std::string& SdkKey();
    // Hands a completed purchase to the attribution client for validation.
    static void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                            double unitPrice, const std::string& transactionId, const std::string& receipt,
                            const std::string& signature);

private:
    void InitWithConfiguration(const engine::AdConfiguration& configuration);
    void Connect();
    engine::DelegateToken startedToken_{};
    bool listening_ = false;
};

// Lets the attribution client follow the advertisement service's impressions; waits for the
// service with a back-off of 2, 4, 8, 16, 32, then 64 seconds, ten checks at most.
class TenjinToMax : public engine::Behaviour {
public:
    std::string sdkKey;
    engine::RoutineHandle corSubscribeToMax;

    void SubscribeToMax(const std::string& key);
    void OnDestroy() override;

private:
    engine::Routine SubscribeWhenStarted();
};

}  // namespace game
