#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/progression/UpgradeScreenButton.h"
#include "game/progression/UpgradeScreenUIComponent.h"
#include "game/save/SaveData.h"

namespace game {

// Runs the upgrade screens: showing and hiding, the buttons' states and purchases, the
// advertisement offer and the menu button's dot.
class UpgradeScreenUISystem : public AGameSystem, public IUpdateSystem {
public:
    using ScreenID = UpgradeScreenUIComponent::UpgradeScreenUIID;
    using EnabledState = UpgradeScreenButton::EnabledState;
    // Seconds between two refreshes of flagged screens.
    static constexpr float UPDATE_INTERVAL = 1.0f;
    // The reward id sent with the advertisement's analytics events.
    static constexpr const char* REWARD_ID = "Upgrade";

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    // The one-time flag written when that screen is shown.
    static SaveData::OneTimeTutorialFixedID ShownFlagOf(ScreenID id);
    EnabledState GetState(const UpgradeScreenUIComponent& screen,
                          const UpgradeScreenUIComponent::UpgradeButtonRuntime& button) const;

private:
    void OnSetupComponent(ComponentGroup* group);
    UpgradeScreenUIComponent* FindScreen(ScreenID id) const;
    void ShowUI(ScreenID id);
    void HideUI(ScreenID id);
    void HideAllUI();
    void ActivateUI(ScreenID id);
    void DeactivateUI(ScreenID id);
    void FlagUpdateAllButtons();
    void ShowTutorial(ScreenID id);
    void Show(UpgradeScreenUIComponent* screen);
    void Hide(UpgradeScreenUIComponent* screen);
    void HideTutorial(UpgradeScreenUIComponent* screen);
    void BindButtons(UpgradeScreenUIComponent* screen);
    void SetupButton(UpgradeScreenUIComponent* screen, UpgradeScreenUIComponent::UpgradeButtonRuntime& button);
    void Buy(UpgradeScreenUIComponent* screen, const UpgradeScreenUIComponent::UpgradeButtonRuntime& button,
             bool paidByAdvertisement);
    void OfferAdvertisement(UpgradeScreenUIComponent* screen, const UpgradeScreenUIComponent::UpgradeButtonRuntime& button);
    void RefreshScreen(UpgradeScreenUIComponent* screen);

    ComponentChunk* chunk = nullptr;
    SaveData::TutorialData* tutorialData = nullptr;
    float updateCooldown = UPDATE_INTERVAL;
    bool isUpdateFlagged = false;
};

}  // namespace game
