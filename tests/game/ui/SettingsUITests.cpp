/*
 * Drives the settings and restart panels through button presses, slider changes and bus events,
 * and checks what reaches the mixer, the vibrator, the save data, the animators and the opened
 * links. A test may first change the save or the clock, then calls Boot, which starts the systems,
 * builds the interface by hand and starts the game. A probe system listens on the same bus and
 * writes down events in the order they arrive, so tests can compare whole sequences. They clear
 * that list when only later events matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "corvash/MailUtility.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/runtime/Application.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/services/HapticsSystem.h"
#include "game/services/HapticsType.h"
#include "game/host/GameTime.h"
#include "game/services/GameVersionInfo.h"
#include "game/ui/BGMComponent.h"
#include "game/ui/BGMSystem.h"
#include "game/ui/RestartPanel.h"
#include "game/ui/SFXComponent.h"
#include "game/ui/SFXSystem.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/SettingsUISystem.h"
#include "UIFixture.h"

namespace game {
namespace {

using Quality = SettingsUIComponent::GraphicsQuality;
using ControllerQuality = QualityControllerComponent::Quality;

// Owns what the settings raise beyond sound and vibration, and records it in order.
class SettingsProbe : public AGameSystem {
public:
    std::vector<std::string> raised;
    ControllerQuality optimal = ControllerQuality::High;
    void SetupEvents() override {
        gameEvent->OnPlaySFXClick += [this] { raised.push_back("click"); };
        // Besides noting the event, this passes it on to both panels. Pressing the settings button
        // raises it, so without these two calls opening settings would leave the restart panel up.
        gameEvent->OnHideAllFullscreenUIs += [this] {
            raised.push_back("hide all");
            gameEvent->OnHideSettingsPanel();
            gameEvent->OnHideRestartPanel();
        };
        gameEvent->OnDeactivatePlayerMove += [this] { raised.push_back("stop"); };
        gameEvent->OnActivatePlayerMove += [this] { raised.push_back("go"); };
        gameEvent->OnReloadGame += [this] { raised.push_back("reload"); };
        gameEvent->OnByteBrew_Event_Stuck += [this] { raised.push_back("Stuck"); };
        gameEvent->OnByteBrew_Event_ContactSupport += [this](std::string id, std::string) {
            raised.push_back("ContactSupport " + id);
        };
        // The number is the enum's value; the tests pair 0 with Low, 1 with Medium and 2 with
        // High.
        gameEvent->OnChangeQualitySettings += [this](ControllerQuality q) {
            raised.push_back("quality " + std::to_string(static_cast<int>(q)));
        };
        gameEvent->GetOptimalQuality = [this] { return optimal; };
    }
};

engine::GameObject& Ui(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = parent.scene()->CreateGameObject(name, &parent.transform());
    go.AddComponent<engine::RectTransform>();
    return go;
}
engine::Button* ButtonOn(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = Ui(parent, name);
    go.AddComponent<engine::Image>();
    return &go.AddComponent<engine::Button>();
}

// Owns the assets that the panels and components point to. The raw pointers into the scene stay
// null until Boot has run.
class SettingsTest : public uitest::UIFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        mixer.exposedParameters = {{"SFXVolume", 0.0f}, {"BGMVolume", 0.0f}};
        engine::AnimatorControllerParameter show;
        show.name = SettingsUIComponent::Parameter_Show;
        show.type = engine::AnimatorControllerParameterType::Bool;
        // Copying show keeps the Bool type, so just the name has to change. One controller with
        // both flags serves the panels and the buttons alike.
        engine::AnimatorControllerParameter on = show;
        on.name = SettingsUIComponent::Parameter_On;
        controller.parameters = {show, on};
        controller.OnLoaded();
        mail.text = "Hello,\nDescribe the problem:";
        version.VersionDisplayName = "v.9.3-2503-0414";
    }

    engine::Animator& AnimatorOn(engine::GameObject& go) {
        auto& a = go.AddComponent<engine::Animator>();
        a.runtimeAnimatorController = &controller;
        return a;
    }

    // Not called from SetUp, because a test must be able to change save before the systems start
    // and read it.
    void Boot() {
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<HapticsSystem>());
        systems.push_back(std::make_unique<SFXSystem>());
        systems.push_back(std::make_unique<BGMSystem>());
        systems.push_back(std::make_unique<SettingsUISystem>());
        // Last, so that it hears the sound system's click beside its owner.
        systems.push_back(std::make_unique<SettingsProbe>());
        Start(std::move(systems));
        // The indexes count the master's whole list: the settings system is pushed fourth here yet
        // sits at 5, as two other systems come ahead of these. Adding a system above it shifts
        // both indexes.
        settings = static_cast<SettingsUISystem*>(master->systems[5].get());
        probe = static_cast<SettingsProbe*>(master->systems[6].get());

        engine::GameObject& sound = activeScene().CreateGameObject("Sound");
        auto sfx = std::make_unique<SFXComponent>();
        sfx->audioMixer = &mixer;
        auto bgm = std::make_unique<BGMComponent>();
        bgm->audioMixer = &mixer;
        sound.AddComponent<engine::AudioSource>();
        Holder(sound, std::move(sfx), std::move(bgm));

        engine::GameObject& root = activeScene().CreateGameObject("Settings");
        // The tree stays inactive while it is put together and is switched on after the references
        // are set, so no component in it becomes active half wired.
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>();
        engine::GameObject& panelGo = Ui(root, "Panel");
        panel = &panelGo.AddComponent<SettingsPanel>();
        panel->animator = &AnimatorOn(panelGo);
        panel->canvasGroup = &panelGo.AddComponent<engine::CanvasGroup>();
        panel->hideButtons = {ButtonOn(panelGo, "Close")};
        engine::GameObject& sfxSlider = Ui(panelGo, "Effects");
        sfxSlider.GetComponent<engine::RectTransform>()->sizeDelta = {400, 40};
        panel->soundEffectSlider = &sfxSlider.AddComponent<engine::Slider>();
        panel->bgmSlider = &Ui(panelGo, "Music").AddComponent<engine::Slider>();
        panel->vibrationButton = ButtonOn(panelGo, "Vibration");
        AnimatorOn(panel->vibrationButton->gameObject());
        panel->graphicsButton = ButtonOn(panelGo, "Quality");
        panel->graphicsButtonTexts = {&Ui(panel->graphicsButton->gameObject(), "Label").AddComponent<engine::Text>()};
        panel->contactSupportButton = ButtonOn(panelGo, "Support");
        panel->versionText = &Ui(panelGo, "Version").AddComponent<engine::Text>();
        panel->timeText = &Ui(panelGo, "Clock").AddComponent<engine::Text>();
        panelGo.SetActive(false);

        engine::GameObject& restartGo = Ui(root, "Restart");
        restart = &restartGo.AddComponent<RestartPanel>();
        restart->animator = &AnimatorOn(restartGo);
        restart->canvasGroup = &restartGo.AddComponent<engine::CanvasGroup>();
        restart->hideButtons = {ButtonOn(restartGo, "No")};
        restart->restartButton = ButtonOn(restartGo, "Yes");

        auto record = std::make_unique<SettingsUIComponent>();
        // The component moves into its holder below, so the fixture keeps its own pointers to the
        // buttons in order to press them.
        record->settingsButton = settingsButton = ButtonOn(root, "SettingsButton");
        record->restartButton = restartButton = ButtonOn(root, "RestartButton");
        record->bigRestartButton = bigRestart = ButtonOn(root, "BigRestart");
        AnimatorOn(bigRestart->gameObject());
        record->settingsPanel = panel;
        record->restartPanel = restart;
        record->contactSupportEmailText = &mail;
        record->gameVersionInfo = &version;
        root.SetActive(true);
        Holder(root, std::move(record));
        master->StartGame();
        Step();
    }

    // Uses EXPECT because ASSERT returns without a value and can't stand in a function that
    // returns one. A missing parameter fails the test and yields 0.
    float MixerDb(const char* name) const {
        float db = 0.0f;
        EXPECT_TRUE(mixer.GetFloat(name, db));
        return db;
    }

    engine::AudioMixer mixer;
    engine::AnimatorController controller;
    engine::TextAsset mail;
    GameVersionInfo version;
    SettingsProbe* probe = nullptr;
    SettingsUISystem* settings = nullptr;
    SettingsPanel* panel = nullptr;
    RestartPanel* restart = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Button* bigRestart = nullptr;
};

// With nothing saved, both volumes are 0.8, which is 20 * ln(0.8) = -4.463 in the mixer, and the
// quality comes from the probe's GetOptimalQuality.
TEST_F(SettingsTest, AFreshSaveTakesTheDefaultsAndTheDevicesQualityAndTheFirstSaveKeepsIt) {
    Boot();
    EXPECT_NEAR(MixerDb("SFXVolume"), 20.0f * std::log(0.8f), 1e-4);
    EXPECT_NEAR(MixerDb("BGMVolume"), 20.0f * std::log(0.8f), 1e-4);
    EXPECT_FLOAT_EQ(panel->soundEffectSlider->value(), 0.8f);
    EXPECT_EQ(panel->graphicsButtonTexts[0]->text, "HIGH");
    EXPECT_EQ(panel->versionText->text, "v.9.3-2503-0414");
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"quality 2"}));
    EXPECT_FALSE(bigRestart->interactable);

    SaveData out;
    master->Save(out);
    EXPECT_EQ(out.Settings().GraphicsQuality(), 2);

    // Three presses step High -> Low -> Medium -> High, each applied.
    probe->raised.clear();
    // Opening raises click, then hide all, whose two panel hides give the two go entries, then
    // stop for the panel that opens. A quality press applies the new value before its click: 2
    // wraps to 0, then 1, then 2.
    settingsButton->Press();
    for (int i = 0; i < 3; ++i) panel->graphicsButton->Press();
    EXPECT_EQ(panel->graphicsButtonTexts[0]->text, "HIGH");
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"click", "hide all", "go", "go", "stop", "quality 0", "click",
                                                       "quality 1", "click", "quality 2", "click"}));
}

TEST_F(SettingsTest, VolumesReachTheMixerInDecibelsAtOnceAndAreSavedWithoutAClick) {
    save.Settings().set_SoundEffectVolume(0.5f);
    // 7 lies outside the known qualities, so it falls back to Medium; the last check shows that
    // saving then writes 1, not 7.
    save.Settings().set_GraphicsQuality(7);
    Boot();
    EXPECT_NEAR(MixerDb("SFXVolume"), 20.0f * std::log(0.5f), 1e-4);
    EXPECT_EQ(panel->graphicsButtonTexts[0]->text, "MEDIUM") << "an unknown saved quality reads as Medium";
    settingsButton->Press();
    probe->raised.clear();

    // For zero the mixer gets the floor value, while the save keeps the slider's plain 0. Both 0
    // and 0.25 are exact floats, so the saved values can be compared with EXPECT_EQ.
    panel->soundEffectSlider->set_value(0.0f);
    panel->bgmSlider->set_value(0.25f);
    EXPECT_NEAR(MixerDb("SFXVolume"), -138.155f, 1e-3);
    EXPECT_NEAR(MixerDb("BGMVolume"), 20.0f * std::log(0.25f), 1e-4);
    EXPECT_TRUE(probe->raised.empty()) << "sliders make no click sound";
    SaveData out;
    master->Save(out);
    EXPECT_EQ(out.Settings().SoundEffectVolume(), 0.0f);
    EXPECT_EQ(out.Settings().BGMVolume(), 0.25f);
    EXPECT_EQ(out.Settings().GraphicsQuality(), 1);
}

TEST_F(SettingsTest, VibrationOffIsFollowedByNoVibrationAndIsSaved) {
    Boot();
    bus->OnVibrate(HapticsType::Medium);
    // A count above zero shows that vibrations are on by default and get recorded; otherwise the
    // equality at the end would prove nothing. It is taken before the panel opens, so the two
    // button presses may not add to it either.
    const size_t before = engine::Services::vibrator().vibrations().size();
    EXPECT_GT(before, 0u);
    settingsButton->Press();
    panel->vibrationButton->Press();
    EXPECT_FALSE(panel->vibrationButton->gameObject().GetComponent<engine::Animator>()->GetBool("boo_on"));
    bus->OnVibrate(HapticsType::Medium);
    bus->OnVibrate(HapticsType::Success);
    EXPECT_EQ(engine::Services::vibrator().vibrations().size(), before);
    SaveData out;
    master->Save(out);
    EXPECT_FALSE(out.Settings().IsVibrationEnabled());
}

TEST_F(SettingsTest, ThePanelHidesASecondAfterClosingUnlessShownAgainAndRunsAClock) {
    // The clock is fixed before Boot so that the panel's text has a known date. The 13 characters
    // compared are the date with its brackets and the blank; the time of day after them is left
    // unchecked.
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 4, 5, 6, 7));
    GameTime::Reset();
    Boot();
    settingsButton->Press();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->animator->GetBool("boo_show"));
    EXPECT_EQ(panel->timeText->text.substr(0, 13), "(2026/03/04) ");
    panel->hideButtons[0]->Press();
    EXPECT_FALSE(panel->animator->GetBool("boo_show"));
    // Reopened 30 frames after closing, then run for 60 more. Those 90 frames exceed the delay,
    // since 70 are enough for the second close below, so a panel that is still active means the
    // first deactivation was dropped.
    Step(30);
    settingsButton->Press();
    Step(60);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the pending deactivation was stopped";
    bus->OnHideSettingsPanel();
    Step(70);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(SettingsTest, OpeningSettingsClosesTheRestartPanelAndItsButtonReloads) {
    Boot();
    probe->raised.clear();
    restartButton->Press();
    EXPECT_TRUE(restart->animator->GetBool("boo_show"));
    EXPECT_TRUE(restart->canvasGroup->interactable);
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"click", "stop"}));
    probe->raised.clear();
    restart->restartButton->Press();
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"reload", "click"}));
    // The hide all raised by this press reaches the restart panel through the probe. Its canvas
    // group then no longer takes input, so the last press leaves no entry.
    settingsButton->Press();
    EXPECT_FALSE(restart->animator->GetBool("boo_show"));
    EXPECT_FALSE(restart->canvasGroup->blocksRaycasts);
    probe->raised.clear();
    restart->restartButton->Press();
    EXPECT_TRUE(probe->raised.empty()) << "a closed panel's button takes no press";
}

TEST_F(SettingsTest, TheBigRestartReportsStuckOncePerShowingAndReloads) {
    Boot();
    probe->raised.clear();
    // The second show comes while the button is already up and must not report again. Hiding ends
    // that showing: the list last ended in reload, so a final Stuck has to come from the new show.
    bus->OnShowBigRestartButton();
    bus->OnShowBigRestartButton();
    EXPECT_TRUE(bigRestart->interactable);
    EXPECT_TRUE(bigRestart->gameObject().GetComponent<engine::Animator>()->GetBool("boo_show"));
    bigRestart->Press();
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"Stuck", "click", "reload"}));
    bus->OnHideBigRestartButton();
    EXPECT_FALSE(bigRestart->interactable);
    bus->OnShowBigRestartButton();
    EXPECT_EQ(probe->raised.back(), "Stuck");
}

TEST_F(SettingsTest, TheSupportMailCarriesOneSubjectAndOneBodyWhateverTheDeviceSays) {
    Boot();
    engine::Services::links().supportMailAddress = "help@zarvex.example";
    // The device name holds characters that have a meaning in a mailto link, so they must arrive
    // percent-encoded: & as %26, = as %3D, ? as %3F, a line break as %0A. Left as they are, they
    // would add fields or cut the body short.
    engine::Application::SetDevice("Pixel&cc=x@evil.test?bcc=#1\nBcc: y@evil.test", "Android 14", "English");
    settingsButton->Press();
    panel->contactSupportButton->Press();
    // The device is static state shared by tests, so a plain one is set before the first ASSERT,
    // which could leave the test early.
    engine::Application::SetDevice("Headless", "Linux", "English");
    const auto& links = engine::Services::links().openedLinks();
    ASSERT_EQ(links.size(), 1u);
    const std::string& link = links[0];
    EXPECT_EQ(link.rfind("mailto:help@zarvex.example?subject=", 0), 0u) << link;
    // Equal first and last positions mean the character occurs once; the checks for the mailto
    // start and for &body= rule out that it is absent.
    EXPECT_EQ(link.find('?'), link.rfind('?')) << "one query";
    EXPECT_EQ(link.find('&'), link.rfind('&')) << "one field after the subject";
    EXPECT_NE(link.find("&body="), std::string::npos);
    EXPECT_EQ(link.find_first_of("#\n\r "), std::string::npos) << link;
    EXPECT_NE(link.find("Pixel%26cc%3Dx%40evil.test%3Fbcc%3D%231%0ABcc%3A%20y%40evil.test"), std::string::npos);
    EXPECT_NE(link.find("Hello%2C%0ADescribe%20the%20problem%3A%0A"), std::string::npos);
    ASSERT_FALSE(probe->raised.empty());
    // The id is generated a second time here, so the check relies on repeated calls giving the
    // same id.
    EXPECT_EQ(probe->raised.back(), "ContactSupport " + corvash::MailUtility::GenerateReportId());
}

}  // namespace
}  // namespace game
