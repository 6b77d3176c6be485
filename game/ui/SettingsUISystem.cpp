/*
 * Connects the settings and restart panels to the game. The first entity with a
 * SettingsUIComponent supplies the record of current settings, and its buttons and panel delegates
 * are bound then and released in OnDestroy. StartGame copies the saved settings into the record
 * and the panel and sends them out on the event bus, so it needs both Load and the entity setup
 * before it. Later changes run from the panel through a handler here to the record and the bus,
 * and Save writes the record back.
 */
#include "game/ui/SettingsUISystem.h"

#include <string>

#include "corvash/MailUtility.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/save/SaveData.h"
#include "game/services/GameVersionInfo.h"
#include "game/ui/RestartPanel.h"
#include "game/ui/SettingsPanel.h"

namespace game {
namespace {

using Record = SettingsUIComponent;
using Quality = SettingsUIComponent::GraphicsQuality;

// Mapped and not cast, so a number outside the enum cannot get in: 0 is Low, 2 is High, and 1 or a
// stray 7 is Medium.
Quality FromSaved(int saved) {
    switch (saved) {
        case 0: return Quality::Low;
        case 2: return Quality::High;
        default: return Quality::Medium;
    }
}

// Goes by name, so the result stays right even if one of the two enums is renumbered.
Quality FromController(QualityControllerComponent::Quality q) {
    switch (q) {
        case QualityControllerComponent::Quality::Low: return Quality::Low;
        case QualityControllerComponent::Quality::High: return Quality::High;
        default: return Quality::Medium;
    }
}

QualityControllerComponent::Quality ToController(Quality q) {
    switch (q) {
        case Quality::Low: return QualityControllerComponent::Quality::Low;
        case Quality::High: return QualityControllerComponent::Quality::High;
        default: return QualityControllerComponent::Quality::Medium;
    }
}

void SetGroup(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

// Gives null for a missing button, so callers test only the result.
engine::Animator* AnimatorOf(const engine::Button* button) {
    return button ? button->gameObject().GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// Events may arrive before a record is found; the handlers assigned here each check component
// themselves.
void SettingsUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&SettingsUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnHideSettingsPanel, engine::Bind<&SettingsUISystem::HideSettingsPanel>(this));
    Assign(gameEvent->OnHideRestartPanel, engine::Bind<&SettingsUISystem::HideRestartPanel>(this));
    Assign(gameEvent->OnShowRestartPanel, engine::Bind<&SettingsUISystem::ShowRestartPanel>(this));
    Assign(gameEvent->OnShowBigRestartButton, engine::Bind<&SettingsUISystem::ShowBigRestartButton>(this));
    Assign(gameEvent->OnHideBigRestartButton, engine::Bind<&SettingsUISystem::HideBigRestartButton>(this));
    Assign(gameEvent->OnUpdateGraphicsButton, engine::Bind<&SettingsUISystem::UpdateGraphicsButton>(this));
}

// Keeps the address and copies nothing: the settings are read later, in StartGame, so the save
// data must still be alive then.
void SettingsUISystem::Load(SaveData& root) { saveData = &root; }

void SettingsUISystem::OnSetupEntity(Entity* entity) {
    Record* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // Only the first record counts. Without this, a second one would replace component, and Unbind
    // could no longer reach the first one's listeners.
    Disconnect(gameEvent->OnSetupEntity);
    Record& r = *record;
    // These hold until StartGame replaces them, and stay in force if it finds no save data.
    r.soundEffectVolume = r.defaultSoundEffectVolume;
    r.bgmVolume = r.defaultBGMVolume;
    r.isVibrationEnabled = r.defaultIsVibrationEnabled;
    r.graphicsQuality = Quality::Medium;

    // Each listener added from here on has its counterpart in Unbind; a new control needs a line
    // in both.
    if (engine::Button* b = r.settingsButton.get())
        b->onClick.AddListener(engine::Bind<&SettingsUISystem::ClickSettingsButton>(this));
    if (engine::Button* b = r.restartButton.get())
        b->onClick.AddListener(engine::Bind<&SettingsUISystem::ClickRestartButton>(this));
    if (engine::Button* b = r.bigRestartButton.get())
        b->onClick.AddListener(engine::Bind<&SettingsUISystem::ClickBigRestartButton>(this));
    if (SettingsPanel* panel = r.settingsPanel.get()) {
        panel->OnHideButtonClicked += engine::Bind<&SettingsUISystem::ClickSettingsHideButton>(this);
        panel->OnSoundEffectSliderChanged += engine::Bind<&SettingsUISystem::ChangeSoundEffectVolume>(this);
        panel->OnBGMSliderChanged += engine::Bind<&SettingsUISystem::ChangeBGMVolume>(this);
        panel->OnVibrationButtonClicked += engine::Bind<&SettingsUISystem::ChangeVibration>(this);
        panel->OnGraphicsButtonClicked += engine::Bind<&SettingsUISystem::StepGraphicsQuality>(this);
        panel->OnContactSupportButtonClicked += engine::Bind<&SettingsUISystem::ContactSupport>(this);
    }
    if (RestartPanel* restart = r.restartPanel.get()) {
        for (const auto& hide : restart->HideButtons())
            if (engine::Button* b = hide.get())
                b->onClick.AddListener(engine::Bind<&SettingsUISystem::ClickRestartPanelHideButton>(this));
        if (engine::Button* b = restart->RestartButton())
            b->onClick.AddListener(engine::Bind<&SettingsUISystem::ClickRestartPanelRestartButton>(this));
    }
    // ShowBigRestartButton takes an interactable button as already shown. One that the scene
    // leaves interactable has to be reset here, or the first show would do nothing.
    HideBigRestartButton();
}

void SettingsUISystem::OnDestroy() { Unbind(); }

// Removes the same method and object pairs that OnSetupEntity added, so that no control keeps a
// callback into a destroyed system. Without a record nothing was bound, and it returns.
void SettingsUISystem::Unbind() {
    if (!component) return;
    Record& r = *component;
    if (engine::Button* b = r.settingsButton.get())
        b->onClick.RemoveListener(engine::Bind<&SettingsUISystem::ClickSettingsButton>(this));
    if (engine::Button* b = r.restartButton.get())
        b->onClick.RemoveListener(engine::Bind<&SettingsUISystem::ClickRestartButton>(this));
    if (engine::Button* b = r.bigRestartButton.get())
        b->onClick.RemoveListener(engine::Bind<&SettingsUISystem::ClickBigRestartButton>(this));
    if (SettingsPanel* panel = r.settingsPanel.get()) {
        panel->OnHideButtonClicked -= engine::Bind<&SettingsUISystem::ClickSettingsHideButton>(this);
        panel->OnSoundEffectSliderChanged -= engine::Bind<&SettingsUISystem::ChangeSoundEffectVolume>(this);
        panel->OnBGMSliderChanged -= engine::Bind<&SettingsUISystem::ChangeBGMVolume>(this);
        panel->OnVibrationButtonClicked -= engine::Bind<&SettingsUISystem::ChangeVibration>(this);
        panel->OnGraphicsButtonClicked -= engine::Bind<&SettingsUISystem::StepGraphicsQuality>(this);
        panel->OnContactSupportButtonClicked -= engine::Bind<&SettingsUISystem::ContactSupport>(this);
    }
    if (RestartPanel* restart = r.restartPanel.get()) {
        for (const auto& hide : restart->HideButtons())
            if (engine::Button* b = hide.get())
                b->onClick.RemoveListener(engine::Bind<&SettingsUISystem::ClickRestartPanelHideButton>(this));
        if (engine::Button* b = restart->RestartButton())
            b->onClick.RemoveListener(engine::Bind<&SettingsUISystem::ClickRestartPanelRestartButton>(this));
    }
}

// Applies nothing until both the record and the save data are there. Each value is stored in the
// record and also sent on the bus, because storing alone changes neither volume nor vibration.
void SettingsUISystem::StartGame() {
    if (!component || !saveData) return;
    Record& r = *component;
    const SaveData::SettingsData& saved = saveData->Settings();
    r.soundEffectVolume = saved.SoundEffectVolume();
    if (gameEvent->OnChangeSFXVolume) gameEvent->OnChangeSFXVolume(r.soundEffectVolume);
    r.bgmVolume = saved.BGMVolume();
    if (gameEvent->OnChangeBGMVolume) gameEvent->OnChangeBGMVolume(r.bgmVolume);
    r.isVibrationEnabled = saved.IsVibrationEnabled();
    if (gameEvent->OnSetVibration) gameEvent->OnSetVibration(r.isVibrationEnabled);
    // A saved -1 stands for no stored quality and leads to the device's optimal one. It is tested
    // before FromSaved, which would turn it into Medium.
    if (saved.GraphicsQuality() != -1)
        r.graphicsQuality = FromSaved(saved.GraphicsQuality());
    else if (gameEvent->GetOptimalQuality)
        r.graphicsQuality = FromController(gameEvent->GetOptimalQuality());
    else
        // Nobody to ask for the device's quality: the record's own default.
        r.graphicsQuality = Quality::Medium;

    if (SettingsPanel* panel = r.settingsPanel.get()) {
        // These setters raise no panel events; the values have already gone out above and would
        // otherwise be applied twice.
        panel->SetVolumes(r.soundEffectVolume, r.bgmVolume);
        panel->SetVibration(r.isVibrationEnabled);
        panel->SetGraphicsText(GraphicsQualityName(r.graphicsQuality));
        if (r.gameVersionInfo) panel->SetVersionText(r.gameVersionInfo->VersionDisplayName);
    }
    // Sent whether the quality was saved, asked for or defaulted, so the receiver gets the same
    // level that the button shows.
    if (gameEvent->OnChangeQualitySettings) gameEvent->OnChangeQualitySettings(ToController(r.graphicsQuality));
}

// The parameter hides the member of the same name, so the values go into the object passed in,
// which need not be the loaded one.
void SettingsUISystem::Save(SaveData& saveData) {
    if (!component) return;
    SaveData::SettingsData& settings = saveData.Settings();
    settings.set_SoundEffectVolume(component->soundEffectVolume);
    settings.set_BGMVolume(component->bgmVolume);
    settings.set_IsVibrationEnabled(component->isVibrationEnabled);
    // Writes 0, 1 or 2 for the three levels and so replaces a stored -1: a quality first taken
    // from the device counts as saved on the next start.
    settings.set_GraphicsQuality(static_cast<int>(component->graphicsQuality));
}

void SettingsUISystem::ClickSettingsButton() {
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
    // Closes every full-screen panel, this one and the restart panel included.
    if (gameEvent->OnHideAllFullscreenUIs) gameEvent->OnHideAllFullscreenUIs();
    // Shown after the hide-all, which would otherwise close it again. Movement is switched off
    // last, because HideSettingsPanel and HideRestartPanel switch it on when the hide-all reaches
    // them.
    ShowSettingsPanel();
    if (gameEvent->OnDeactivatePlayerMove) gameEvent->OnDeactivatePlayerMove();
}

void SettingsUISystem::ShowSettingsPanel() {
    if (!component) return;
    if (SettingsPanel* panel = component->settingsPanel.get()) panel->ShowUI();
}

void SettingsUISystem::HideSettingsPanel() {
    if (!component) return;
    if (SettingsPanel* panel = component->settingsPanel.get()) panel->HideUI();
    // Sent even if the panel was already closed, since HideUI does not report whether it did
    // anything.
    if (gameEvent->OnActivatePlayerMove) gameEvent->OnActivatePlayerMove();
}

// The click sound is played here and not in HideSettingsPanel, so a hide requested over the bus
// stays silent.
void SettingsUISystem::ClickSettingsHideButton() {
    HideSettingsPanel();
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

// Follows the slider as it moves, so the change is heard at once. Unlike the buttons it plays no
// click, and the value reaches the save data only through Save.
void SettingsUISystem::ChangeSoundEffectVolume(float volume) {
    if (!component) return;
    component->soundEffectVolume = volume;
    if (gameEvent->OnChangeSFXVolume) gameEvent->OnChangeSFXVolume(volume);
}

void SettingsUISystem::ChangeBGMVolume(float volume) {
    if (!component) return;
    component->bgmVolume = volume;
    if (gameEvent->OnChangeBGMVolume) gameEvent->OnChangeBGMVolume(volume);
}

// The panel has already flipped its flag, so the value is stored as it comes; toggling it again
// here would undo the click.
void SettingsUISystem::ChangeVibration(bool enabled) {
    if (!component) return;
    component->isVibrationEnabled = enabled;
    if (gameEvent->OnSetVibration) gameEvent->OnSetVibration(enabled);
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void SettingsUISystem::StepGraphicsQuality() {
    if (!component) return;
    // Steps Low, Medium, High and round again: from High, (2 + 1) % 3 = 0 is Low. This needs the
    // enum to keep exactly the values 0 to 2.
    const auto next = static_cast<Quality>((static_cast<int>(component->graphicsQuality) + 1) % 3);
    component->graphicsQuality = next;
    if (SettingsPanel* panel = component->settingsPanel.get()) panel->SetGraphicsText(GraphicsQualityName(next));
    if (gameEvent->OnChangeQualitySettings) gameEvent->OnChangeQualitySettings(ToController(next));
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void SettingsUISystem::ContactSupport() {
    if (!component) return;
    const engine::TextAsset* text = component->contactSupportEmailText;
    corvash::MailUtility::SentEvent sent;
    // Without a listener the callback stays empty. It holds the bus pointer and not this system,
    // so it does not depend on the system still being there when the mail utility calls it; the
    // bus must be.
    if (gameEvent->OnByteBrew_Event_ContactSupport)
        sent = [bus = gameEvent](const std::string& reportId, const std::string& timePart) {
            // Asked again at the time of the call, because the handler may have been removed since
            // the callback was made.
            if (bus->OnByteBrew_Event_ContactSupport) bus->OnByteBrew_Event_ContactSupport(reportId, timePart);
        };
    corvash::MailUtility::OpenMailer(text ? text->Text() : std::string(), sent,
                                     corvash::MailUtility::GenerateReportId());
}

// Takes over a quality that was set elsewhere: the record and the label follow, but
// OnChangeQualitySettings is not raised, so the change is not sent round again.
void SettingsUISystem::UpdateGraphicsButton(SettingsUIComponent::GraphicsQuality quality) {
    if (!component) return;
    component->graphicsQuality = quality;
    if (SettingsPanel* panel = component->settingsPanel.get()) panel->SetGraphicsText(GraphicsQualityName(quality));
}

// Opens the panel and reloads nothing yet; the reload waits for the button inside the panel.
void SettingsUISystem::ClickRestartButton() {
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
    ShowRestartPanel();
}

void SettingsUISystem::ShowRestartPanel() {
    if (!component) return;
    if (RestartPanel* panel = component->restartPanel.get()) {
        if (engine::Animator* a = panel->Animator()) {
            // Enabled before the parameter is set, so a panel whose animator starts out disabled
            // can still play its opening.
            a->set_enabled(true);
            a->SetBool(Record::Parameter_Show, true);
        }
        SetGroup(panel->CanvasGroup(), true);
    }
    if (gameEvent->OnDeactivatePlayerMove) gameEvent->OnDeactivatePlayerMove();
}

// Unlike the settings panel, this one keeps no shown flag and its object stays active. Repeated
// hides set the same values again and raise OnActivatePlayerMove each time.
void SettingsUISystem::HideRestartPanel() {
    if (!component) return;
    if (RestartPanel* panel = component->restartPanel.get()) {
        if (engine::Animator* a = panel->Animator()) a->SetBool(Record::Parameter_Show, false);
        SetGroup(panel->CanvasGroup(), false);
    }
    if (gameEvent->OnActivatePlayerMove) gameEvent->OnActivatePlayerMove();
}

void SettingsUISystem::ClickRestartPanelHideButton() {
    HideRestartPanel();
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void SettingsUISystem::ClickRestartPanelRestartButton() {
    if (gameEvent->OnReloadGame) gameEvent->OnReloadGame();
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void SettingsUISystem::ShowBigRestartButton() {
    if (!component) return;
    engine::Button* button = component->bigRestartButton.get();
    // The interactable flag doubles as the shown flag: a repeated call returns here, so the stuck
    // event is raised once per appearance and not once per call.
    if (!button || button->interactable) return;
    if (engine::Animator* a = AnimatorOf(button)) a->SetBool(Record::Parameter_Show, true);
    button->interactable = true;
    if (gameEvent->OnByteBrew_Event_Stuck) gameEvent->OnByteBrew_Event_Stuck();
}

void SettingsUISystem::HideBigRestartButton() {
    if (!component) return;
    engine::Button* button = component->bigRestartButton.get();
    if (!button || !button->interactable) return;
    if (engine::Animator* a = AnimatorOf(button)) a->SetBool(Record::Parameter_Show, false);
    // Also re-arms ShowBigRestartButton, whose next call counts as a new appearance and raises the
    // stuck event again.
    button->interactable = false;
}

// Asks for the reload at once, without the restart panel in between.
void SettingsUISystem::ClickBigRestartButton() {
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
    if (gameEvent->OnReloadGame) gameEvent->OnReloadGame();
}

}  // namespace game
