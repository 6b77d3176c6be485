#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The settings panel: two volume sliders, the vibration and quality buttons, support, the version
// and a running clock. It reports the player's changes through its events; the settings system
// applies them.
class SettingsPanel : public engine::Behaviour {
public:
    SettingsPanel() = default;
    // A copy starts hidden, with no handlers and no routines.
    SettingsPanel(const SettingsPanel& other)
        : Behaviour(other),
          animator(other.animator),
          canvasGroup(other.canvasGroup),
          hideButtons(other.hideButtons),
          soundEffectSlider(other.soundEffectSlider),
          bgmSlider(other.bgmSlider),
          vibrationButton(other.vibrationButton),
          graphicsButton(other.graphicsButton),
          graphicsButtonTexts(other.graphicsButtonTexts),
          contactSupportButton(other.contactSupportButton),
          versionText(other.versionText),
          timeText(other.timeText) {}

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Button>> hideButtons;
    engine::Ref<engine::Slider> soundEffectSlider;
    engine::Ref<engine::Slider> bgmSlider;
    // Each carries an animator ("boo_on", the state "beat" on layer 1).
    engine::Ref<engine::Button> vibrationButton;
    engine::Ref<engine::Button> graphicsButton;
    std::vector<engine::Ref<engine::Text>> graphicsButtonTexts;
    engine::Ref<engine::Button> contactSupportButton;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Text> timeText;

    bool isShowing = false;
    bool isVibrationEnabled = true;
    engine::RoutineHandle corHideUI;
    engine::RoutineHandle corUpdateUI;

    engine::Delegate<void()> OnHideButtonClicked;
    engine::Delegate<void(float)> OnSoundEffectSliderChanged;
    engine::Delegate<void(float)> OnBGMSliderChanged;
    engine::Delegate<void(bool)> OnVibrationButtonClicked;
    engine::Delegate<void()> OnGraphicsButtonClicked;
    engine::Delegate<void()> OnContactSupportButtonClicked;

    void Awake() override;
    void OnDestroy() override;

    void ShowUI();
    void HideUI();
    // Fill the controls without raising the panel's events.
    void SetVolumes(float soundEffectVolume, float bgmVolume);
    void SetVibration(bool enabled);
    void SetGraphicsText(const char* qualityName);
    void SetVersionText(const std::string& version);

private:
    void ClickHide();
    void ChangeSoundEffect(float value);
    void ChangeBGM(float value);
    void ClickVibration();
    void ClickGraphics();
    void ClickContactSupport();
    static void Beat(engine::Button* button);
    engine::Routine HideAfterASecond();
    engine::Routine UpdateClock();
};

}  // namespace game
