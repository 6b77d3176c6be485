#pragma once
#include "game/framework/AGameSystem.h"
#include "game/ui/SettingsUIComponent.h"

namespace game {

class Entity;

// Loads the player's settings at start, applies them through the bus, writes them back at every
// save; runs the settings panel, the restart panel and the big restart button.
class SettingsUISystem : public AGameSystem {
public:
    SettingsUIComponent* component = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;
    void OnDestroy() override;

    void ShowSettingsPanel();
    void HideSettingsPanel();
    void ShowRestartPanel();
    void HideRestartPanel();
    void ShowBigRestartButton();
    void HideBigRestartButton();
    void UpdateGraphicsButton(SettingsUIComponent::GraphicsQuality quality);

private:
    void OnSetupEntity(Entity* entity);
    void ClickSettingsButton();
    void ClickRestartButton();
    void ClickBigRestartButton();
    void ClickRestartPanelHideButton();
    void ClickRestartPanelRestartButton();
    void ClickSettingsHideButton();
    void ChangeSoundEffectVolume(float volume);
    void ChangeBGMVolume(float volume);
    void ChangeVibration(bool enabled);
    void StepGraphicsQuality();
    void ContactSupport();
    void Unbind();

    // The save tree whose settings record is read at start.
    SaveData* saveData = nullptr;
};

}  // namespace game
