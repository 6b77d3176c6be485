#pragma once
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Button;
class TextAsset;
}  // namespace engine

namespace game {

class GameVersionInfo;
class RestartPanel;
class SettingsPanel;

// The settings of the player (volumes, vibration, graphics quality), the buttons that open the
// settings and restart panels, and the big restart button.
struct SettingsUIComponent : IComponent {
    // The same numbers as the quality controller's levels; converted by name.
    enum class GraphicsQuality : int { Low = 0, Medium = 1, High = 2 };

    static constexpr const char* Parameter_Show = "boo_show";
    static constexpr const char* Parameter_On = "boo_on";
    static constexpr const char* Animation_Beat = "beat";

    engine::Ref<engine::Button> settingsButton;
    engine::Ref<SettingsPanel> settingsPanel;
    float defaultSoundEffectVolume = 0.8f;
    float defaultBGMVolume = 0.8f;
    bool defaultIsVibrationEnabled = true;
    // Lines at the top of the support mail's body.
    engine::TextAsset* contactSupportEmailText = nullptr;
    GameVersionInfo* gameVersionInfo = nullptr;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<RestartPanel> restartPanel;
    // Carries an animator with "boo_show".
    engine::Ref<engine::Button> bigRestartButton;

    // Linear 0..1.
    float soundEffectVolume = 0.8f;
    float bgmVolume = 0.8f;
    bool isVibrationEnabled = true;
    GraphicsQuality graphicsQuality = GraphicsQuality::Medium;
};

// "LOW", "MEDIUM" or "HIGH".
const char* GraphicsQualityName(SettingsUIComponent::GraphicsQuality quality);

}  // namespace game
