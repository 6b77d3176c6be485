/*
 * Turns the widgets of the settings panel into events for its owner and runs its showing and
 * hiding. Awake hooks the widgets to private handlers, which raise the matching delegate if one is
 * set; the button handlers for vibration, graphics and support also animate the pressed button
 * first. ShowUI and HideUI flip isShowing and swap two coroutines: the clock, which runs while the
 * panel is shown, and the delayed deactivation. RestartPanel is registered with the type registry
 * here too.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/host/GameTime.h"
#include "game/ui/RestartPanel.h"
#include "game/ui/SettingsUIComponent.h"

namespace game {
namespace {

using Record = SettingsUIComponent;

// With both flags off the panel takes no input and lets touches through to what lies behind it,
// although its object stays active for the closing second.
void SetGroup(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

}  // namespace

void SettingsPanel::Awake() {
    for (const auto& button : hideButtons)
        if (engine::Button* b = button.get()) b->onClick.AddListener(engine::Bind<&SettingsPanel::ClickHide>(this));
    if (engine::Slider* s = soundEffectSlider.get())
        s->onValueChanged.AddListener(engine::Bind<&SettingsPanel::ChangeSoundEffect>(this));
    if (engine::Slider* s = bgmSlider.get()) s->onValueChanged.AddListener(engine::Bind<&SettingsPanel::ChangeBGM>(this));
    if (engine::Button* b = vibrationButton.get())
        b->onClick.AddListener(engine::Bind<&SettingsPanel::ClickVibration>(this));
    if (engine::Button* b = graphicsButton.get())
        b->onClick.AddListener(engine::Bind<&SettingsPanel::ClickGraphics>(this));
    if (engine::Button* b = contactSupportButton.get())
        b->onClick.AddListener(engine::Bind<&SettingsPanel::ClickContactSupport>(this));
}

// Mirrors Awake: a listener added there needs its counterpart here, or the widget would keep a
// callback into a destroyed panel.
void SettingsPanel::OnDestroy() {
    for (const auto& button : hideButtons)
        if (engine::Button* b = button.get()) b->onClick.RemoveListener(engine::Bind<&SettingsPanel::ClickHide>(this));
    if (engine::Slider* s = soundEffectSlider.get())
        s->onValueChanged.RemoveListener(engine::Bind<&SettingsPanel::ChangeSoundEffect>(this));
    if (engine::Slider* s = bgmSlider.get())
        s->onValueChanged.RemoveListener(engine::Bind<&SettingsPanel::ChangeBGM>(this));
    if (engine::Button* b = vibrationButton.get())
        b->onClick.RemoveListener(engine::Bind<&SettingsPanel::ClickVibration>(this));
    if (engine::Button* b = graphicsButton.get())
        b->onClick.RemoveListener(engine::Bind<&SettingsPanel::ClickGraphics>(this));
    if (engine::Button* b = contactSupportButton.get())
        b->onClick.RemoveListener(engine::Bind<&SettingsPanel::ClickContactSupport>(this));
}

void SettingsPanel::ClickHide() {
    if (OnHideButtonClicked) OnHideButtonClicked();
}

void SettingsPanel::ChangeSoundEffect(float value) {
    if (OnSoundEffectSliderChanged) OnSoundEffectSliderChanged(value);
}

void SettingsPanel::ChangeBGM(float value) {
    if (OnBGMSliderChanged) OnBGMSliderChanged(value);
}

void SettingsPanel::Beat(engine::Button* button) {
    if (!button) return;
    // Starts the state at time 0, so a second click during a beat plays it from the beginning.
    if (auto* animator = button->gameObject().GetComponent<engine::Animator>())
        animator->Play(Record::Animation_Beat, 1, 0.0f);
}

void SettingsPanel::ClickVibration() {
    // Flipped first, so the animator and the event both get the new value: a click while vibration
    // is on sends false.
    isVibrationEnabled = !isVibrationEnabled;
    Beat(vibrationButton.get());
    if (engine::Button* b = vibrationButton.get())
        if (auto* animator = b->gameObject().GetComponent<engine::Animator>())
            animator->SetBool(Record::Parameter_On, isVibrationEnabled);
    if (OnVibrationButtonClicked) OnVibrationButtonClicked(isVibrationEnabled);
}

void SettingsPanel::ClickGraphics() {
    Beat(graphicsButton.get());
    if (OnGraphicsButtonClicked) OnGraphicsButtonClicked();
}

void SettingsPanel::ClickContactSupport() {
    Beat(contactSupportButton.get());
    if (OnContactSupportButtonClicked) OnContactSupportButtonClicked();
}

// Silent setters keep a loaded volume from coming back through ChangeSoundEffect and ChangeBGM as
// if the player had moved the slider.
void SettingsPanel::SetVolumes(float soundEffectVolume, float bgmVolume) {
    if (engine::Slider* s = soundEffectSlider.get()) s->SetValueWithoutNotify(soundEffectVolume);
    if (engine::Slider* s = bgmSlider.get()) s->SetValueWithoutNotify(bgmVolume);
}

// The flag has to match the stored setting, because the next click inverts this flag and reports
// the result.
void SettingsPanel::SetVibration(bool enabled) {
    isVibrationEnabled = enabled;
    if (engine::Button* b = vibrationButton.get())
        if (auto* animator = b->gameObject().GetComponent<engine::Animator>())
            animator->SetBool(Record::Parameter_On, enabled);
}

void SettingsPanel::SetGraphicsText(const char* qualityName) {
    for (const auto& text : graphicsButtonTexts)
        if (engine::Text* t = text.get()) t->text = qualityName;
}

void SettingsPanel::SetVersionText(const std::string& version) {
    if (engine::Text* t = versionText.get()) t->text = version;
}

void SettingsPanel::ShowUI() {
    if (isShowing) return;
    isShowing = true;
    // A hide still pending would switch off the reopened panel: hidden at 0 s and shown at 0.4 s,
    // it would vanish at 1 s.
    if (corHideUI) StopCoroutine(corHideUI);
    corHideUI = engine::RoutineHandle();
    // HideAfterASecond leaves the object inactive, so it is woken before the animator and the
    // clock are started on it.
    gameObject().SetActive(true);
    if (engine::Animator* a = animator.get()) a->SetBool(Record::Parameter_Show, true);
    SetGroup(canvasGroup.get(), true);
    if (corUpdateUI) StopCoroutine(corUpdateUI);
    corUpdateUI = StartCoroutine(UpdateClock());
}

void SettingsPanel::HideUI() {
    // A panel that is not shown starts no hide routine, so repeated hides do not push the
    // deactivation back.
    if (!isShowing) return;
    isShowing = false;
    if (corHideUI) StopCoroutine(corHideUI);
    // Input goes off at once below, but the object stays for another second so that the animator
    // has time to play the closing.
    corHideUI = StartCoroutine(HideAfterASecond());
    if (corUpdateUI) StopCoroutine(corUpdateUI);
    corUpdateUI = engine::RoutineHandle();
    if (engine::Animator* a = animator.get()) a->SetBool(Record::Parameter_Show, false);
    SetGroup(canvasGroup.get(), false);
}

engine::Routine SettingsPanel::HideAfterASecond() {
    co_await engine::WaitForSeconds{1.0f};
    // Cleared before the deactivation, so the next ShowUI finds no finished routine to stop.
    corHideUI = engine::RoutineHandle();
    gameObject().SetActive(false);
}

engine::Routine SettingsPanel::UpdateClock() {
    // Has no end of its own: HideUI stops it through corUpdateUI. The text is written before the
    // wait, so an opened panel shows the current time immediately.
    for (;;) {
        if (engine::Text* t = timeText.get()) t->text = GameTime::Now().Format("(yyyy/MM/dd) HH:mm:ss");
        co_await engine::WaitForSeconds{1.0f};
    }
}

// The shown and vibration flags, the routine handles and the delegates are run-time state and are
// not listed.
ZX_REGISTER(SettingsPanel, ZX_BASES(engine::Behaviour), animator, canvasGroup, hideButtons, soundEffectSlider,
            bgmSlider, vibrationButton, graphicsButton, graphicsButtonTexts, contactSupportButton, versionText,
            timeText);
ZX_REGISTER(RestartPanel, ZX_BASES(engine::Behaviour), animator, canvasGroup, hideButtons, restartButton);

}  // namespace game
