/*
 * Turns a click into a request for the consent flow, and ties the object's active state to the
 * geography the ad SDK reports. Start applies the configuration at once if the SDK is already
 * initialized; otherwise it subscribes, and the event runs the same method. OnDestroy undoes the
 * click listener and that subscription.
 */
#include "game/services/MaxPrivacySettingsButton.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Selectable.h"
#include "game/services/MaxBridge.h"

namespace game {

ZX_REGISTER(MaxPrivacySettingsButton, ZX_BASES(engine::Behaviour), maxBridge);

void MaxPrivacySettingsButton::Awake() {
    button = GetComponent<engine::Button>();
    if (auto* b = button.get()) b->onClick.AddListener(engine::Bind<&MaxPrivacySettingsButton::OnClicked>(this));
}

void MaxPrivacySettingsButton::Start() {
    MaxBridge* bridge = maxBridge.get();
    if (!bridge) return;
    if (bridge->IsSdkInitialized) {
        ApplyConfiguration(bridge->SdkConfiguration);
        return;
    }
    // The token is what OnDestroy needs to remove this handler again.
    startedToken_ = bridge->OnSdkInitialized += engine::Bind<&MaxPrivacySettingsButton::ApplyConfiguration>(this);
    listening_ = true;
}

void MaxPrivacySettingsButton::ApplyConfiguration(const engine::AdConfiguration& configuration) {
    gameObject().SetActive(configuration.consentFlowUserGeography == kGeographyGdpr);
}

void MaxPrivacySettingsButton::OnClicked() {
    if (auto* b = button.get()) b->interactable = false;
    // The answer may come after this component is gone, so the callback looks it up through a Ref
    // instead of capturing this; an error is logged either way.
    engine::Services::ads().ShowConsentFlowForExistingUser([self = engine::Ref<MaxPrivacySettingsButton>(this)](
                                                               const engine::AdError* error) {
        MaxPrivacySettingsButton* me = self.get();
        if (me) {
            if (auto* b = me->button.get()) b->interactable = true;
        }
        if (error)
            engine::Debug::LogError("MaxPrivacySettingsButton: CMP error (" + std::to_string(error->code) + ") " +
                                    error->message);
    });
}

void MaxPrivacySettingsButton::OnDestroy() {
    if (auto* b = button.get()) b->onClick.RemoveListener(engine::Bind<&MaxPrivacySettingsButton::OnClicked>(this));
    // Still false when Start found no bridge or an SDK already initialized, so there is no token
    // to remove.
    if (!listening_) return;
    if (MaxBridge* bridge = maxBridge.get()) bridge->OnSdkInitialized -= startedToken_;
    listening_ = false;
}

}  // namespace game
