/*
 * Gives the quality levels their button labels and registers the settings record's references and
 * defaults with the type registry.
 */
#include "game/ui/SettingsUIComponent.h"

#include "engine/core/TextAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "game/services/GameVersionInfo.h"
#include "game/ui/RestartPanel.h"
#include "game/ui/SettingsPanel.h"

namespace game {

// Medium shares the final return with any value outside the enum, so the result is never null: a 3
// gives MEDIUM.
const char* GraphicsQualityName(SettingsUIComponent::GraphicsQuality quality) {
    switch (quality) {
        case SettingsUIComponent::GraphicsQuality::Low: return "LOW";
        case SettingsUIComponent::GraphicsQuality::High: return "HIGH";
        case SettingsUIComponent::GraphicsQuality::Medium: break;
    }
    return "MEDIUM";
}

ZX_REGISTER(SettingsUIComponent, ZX_BASES(game::IComponent), settingsButton, settingsPanel, defaultSoundEffectVolume,
            defaultBGMVolume, defaultIsVibrationEnabled, contactSupportEmailText, gameVersionInfo, restartButton,
            restartPanel, bigRestartButton);

}  // namespace game
