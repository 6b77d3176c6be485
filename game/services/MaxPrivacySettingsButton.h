#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/services/AdService.h"

namespace engine {
class Button;
}

namespace game {

class MaxBridge;

// Reopens the advertisement service's consent flow. Shown only to users in a GDPR region.
class MaxPrivacySettingsButton : public engine::Behaviour {
public:
    static constexpr int kGeographyGdpr = 1;

    engine::Ref<MaxBridge> maxBridge;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyConfiguration(const engine::AdConfiguration& configuration);
    void OnClicked();
    engine::DelegateToken startedToken_{};
    bool listening_ = false;
};

}  // namespace game
