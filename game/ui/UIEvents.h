#pragma once
#include "engine/core/Delegate.h"
#include <string>

#include "engine/math/Vector3.h"
#include "engine/runtime/DateTime.h"
#include "game/ui/LeftSideBadge.h"
#include "game/ui/MenuButtonsUIComponent.h"
#include "game/ui/PopUpParameter.h"
#include "game/ui/QualityControllerComponent.h"
#include "game/ui/SettingsUIComponent.h"
#include "game/ui/YouGetShowParameters.h"

namespace engine {
class AudioClip;
class Button;
}

namespace game {

struct PopUpPanelComponent;
struct PopUpPanelComponent_Special;

struct UIEvents {
    // The settings and restart panels (each freezes the player while open) and the big restart
    // button, which reports the player as stuck when it is shown.
    engine::Delegate<void()> OnHideSettingsPanel;
    engine::Delegate<void()> OnHideRestartPanel;
    engine::Delegate<void()> OnShowRestartPanel;
    engine::Delegate<void()> OnShowBigRestartButton;
    engine::Delegate<void()> OnHideBigRestartButton;
    // The quality the quality controller applied, for the settings panel's button.
    engine::Delegate<void(SettingsUIComponent::GraphicsQuality)> OnUpdateGraphicsButton;
    engine::Delegate<void(QualityControllerComponent::Quality)> OnChangeQualitySettings;
    engine::Delegate<QualityControllerComponent::Quality()> GetOptimalQuality;
    // The post-processing volume: the costly effects for a quality, and a 0.33 s blend of its
    // colour filter to the in-game or the interface state.
    engine::Delegate<void(QualityControllerComponent::Quality)> OnPostProcessToQuality;
    engine::Delegate<void()> OnPostProcessToInGameState;
    engine::Delegate<void()> OnPostProcessToInUIState;

    // Sounds. One sound at a world position; with changePitch the pitch is random in [0.9, 1.1].
    engine::Delegate<void(engine::AudioClip*, engine::Vector3, bool)> OnPlaySFX;
    // Hit, last hit, clean, get and give are each ignored within 0.05 s of their previous play.
    engine::Delegate<void(engine::Vector3)> OnPlaySFXHit;
    engine::Delegate<void(engine::Vector3)> OnPlaySFXLastHit;
    engine::Delegate<void(engine::Vector3)> OnPlaySFXSuccessClean;
    // A random one of the crumble clips.
    engine::Delegate<void(engine::Vector3)> OnPlaySFXCrumble;
    engine::Delegate<void()> OnPlaySFXGet;
    engine::Delegate<void()> OnPlaySFXGive;
    // The completion sound of a finished payment, without cooldown.
    engine::Delegate<void()> OnPlaySFXComplete;
    engine::Delegate<void()> OnPlaySFXSuccess;
    engine::Delegate<void()> OnPlaySFXSuccessCleanYey;
    engine::Delegate<void()> OnPlaySFXGetMoney;
    engine::Delegate<void()> OnPlaySFXClick;
    engine::Delegate<void()> OnPlaySFXUpgrade;
    engine::Delegate<void()> OnPlaySFXGetBuff;
    engine::Delegate<void()> OnPlaySFXLoseBuff;
    // Linear 0..1, set on the mixer as 20 ln(v) decibels (0 or less as 0.001).
    engine::Delegate<void(float)> OnChangeSFXVolume;
    engine::Delegate<void()> OnPauseBGM;
    engine::Delegate<void()> OnResumeBGM;
    engine::Delegate<void(float)> OnChangeBGMVolume;

    // Pop-ups. Positions are screen offsets in pixels from the screen centre; a default or calm
    // pop-up off the screen is dropped, a special one within 0.1 s of the last is dropped.
    engine::Delegate<void(PopUpParameter)> OnSpawnPopUpPanel;
    engine::Delegate<void(PopUpParameter)> OnSpawnPopUpPanel_Calm;
    engine::Delegate<void(PopUpParameter_Special)> OnSpawnPopUpPanel_Special;
    engine::Delegate<void(PopUpParameter_Special)> OnSpawnPopUpPanel_Message;
    engine::Delegate<void(PopUpParameter_Special)> OnSpawnPopUpPanel_Success;
    engine::Delegate<void(PopUpPanelComponent*, PopUpParameter)> OnInitializePopUpPanel;
    engine::Delegate<void(PopUpPanelComponent_Special*, PopUpParameter_Special)> OnInitializePopUpPanel_Special;

    // The reward dialog; a request while one is open waits behind it.
    engine::Delegate<void(YouGetShowParameters)> OnShowYouGetUI;
    engine::Delegate<void()> OnShowCongratsStickerOverlayUI;

    engine::Delegate<void(MenuButtonsUIComponent::MenuButtonsUIID)> OnShowMenuButton;
    engine::Delegate<void(MenuButtonsUIComponent::MenuButtonsUIID)> OnShowMenuButtonNotif;
    engine::Delegate<void(MenuButtonsUIComponent::MenuButtonsUIID)> OnShowMenuButtonWithTutorial;
    engine::Delegate<void(MenuButtonsUIComponent::MenuButtonsUIID)> OnHideMenuButtonNotif;
    // The collection menu button, where opened cards fly to.
    engine::Delegate<engine::Button*()> GetCollectionButton;
    // A sale badge counting down to `end` (device local time); order 100 + the sale's index.
    engine::Delegate<void(const LeftSideBadge::Parameters&, int, engine::DateTime)> OnSpawnSaleBadge;
    engine::Delegate<void(const std::string&, engine::DateTime)> OnUpdateSaleBadgeEndTime;
    engine::Delegate<void(const std::string&)> OnRemoveSaleBadge;
    engine::Delegate<void(const LeftSideBadge::Parameters&, int)> OnSpawnLeftBadge;
    engine::Delegate<void(const std::string&)> OnRemoveLeftBadge;
};

}  // namespace game
