/*
 * Checks how graphics quality is chosen from the operating system text, what applying a quality
 * changes in the engine, and how the colour filter blends between the in-game and interface
 * profiles. SetUp prepares the profiles and the global settings, while Boot() starts the systems
 * and binds the records. The two are separate because the binding reads the operating system,
 * which a test may want to set first. Requests go over the bus, and results are read from the
 * engine's global settings and from the volume's own profile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Volume.h"
#include "engine/runtime/Application.h"
#include "game/ui/PostProcessComponent.h"
#include "game/ui/PostProcessSystem.h"
#include "game/ui/QualityControllerComponent.h"
#include "game/ui/QualityControllerSystem.h"
#include "game/ui/SettingsUIComponent.h"
#include "UIFixture.h"
#include "support/TestAssets.h"

namespace game {
namespace {

using Quality = QualityControllerComponent::Quality;

engine::PostProcessEffect& Effect(engine::PostProcessProfile& profile, const char* name) {
    return profile.AddSettings(name);
}

class QualityTest : public uitest::UIFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Both values belong to the whole process. They are kept here and restored in TearDown,
        // since the tests change them.
        os = engine::Application::operatingSystem();
        frameRate = engine::Application::targetFrameRate();
        // A quality is applied by its number, so this list has to follow the order of the enum.
        // Starting at 2 means a switch to Low or Medium is a real change.
        engine::QualitySettings::SetLevels({"Low", "Medium", "High"}, 2);
        engine::ScalableBufferManager::ResizeBuffers(1.0f, 1.0f);

        inGame = Asset<engine::PostProcessProfile>("ingame");
        // These three are the effects that a quality turns on or off together. Their order matters
        // to the test that erases one by index.
        for (const char* name : {"AmbientOcclusion", "Bloom", "DepthOfField"}) Effect(*inGame, name);
        Effect(*inGame, "ColorGrading").SetColor(PostProcessState::COLOR_FILTER, engine::Color(1, 1, 1, 1));
        ui = Asset<engine::PostProcessProfile>("ui");
        // Differs from white in red, green and alpha, so a blend between the two profiles can be
        // measured.
        Effect(*ui, "ColorGrading").SetColor(PostProcessState::COLOR_FILTER, engine::Color(0.4f, 0.5f, 1.0f, 0.8f));
    }
    void TearDown() override {
        SetOs(os);
        engine::Application::set_targetFrameRate(frameRate);
        engine::ScalableBufferManager::ResizeBuffers(1.0f, 1.0f);
        UIFixture::TearDown();
    }
    // The device call takes all three values at once, so model and language are passed back
    // unchanged.
    static void SetOs(const std::string& text) {
        engine::Application::SetDevice(engine::Application::deviceModel(), text, engine::Application::systemLanguage());
    }

    // Call once in each test, after any SetOs(). The pointers to systems and volume are null
    // before it.
    void Boot() {
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<PostProcessSystem>());
        systems.push_back(std::make_unique<QualityControllerSystem>());
        Start(std::move(systems));
        // The systems passed to Start begin at index 2, in the order they were pushed.
        post = static_cast<PostProcessSystem*>(master->systems[2].get());
        quality = static_cast<QualityControllerSystem*>(master->systems[3].get());
        // Subscribed before the records are bound, so a button update sent during the binding
        // would be recorded too.
        bus->OnUpdateGraphicsButton += [this](SettingsUIComponent::GraphicsQuality q) { buttons.push_back(q); };

        engine::GameObject& go = activeScene().CreateGameObject("PostProcess");
        volume = &go.AddComponent<engine::Volume>();
        // The volume is given the shared profile, but the tests read profile(), the volume's own
        // instance.
        volume->sharedProfile = inGame;
        auto record = std::make_unique<PostProcessComponent>();
        record->volume = volume;
        record->inGameProfile = inGame;
        record->uiProfile = ui;
        Holder(go, std::move(record));
        Holder(activeScene().CreateGameObject("Quality"), std::make_unique<QualityControllerComponent>());
        master->StartGame();
    }
    // Counts the active effects and fails the test if only some are on, since they must switch
    // together. It reads each effect without a null check, so it cannot be used once one has been
    // erased.
    bool EffectsOn() const {
        int on = 0;
        for (const char* name : {"AmbientOcclusion", "Bloom", "DepthOfField"}) on += volume->profile().TryGetSettings(name)->active;
        EXPECT_TRUE(on == 0 || on == 3) << on << " of the three effects on";
        return on == 3;
    }
    engine::Color Filter() const { return volume->profile().TryGetSettings("ColorGrading")->GetColor(PostProcessState::COLOR_FILTER); }

    std::string os;
    int frameRate = 0;
    engine::PostProcessProfile* inGame = nullptr;
    engine::PostProcessProfile* ui = nullptr;
    PostProcessSystem* post = nullptr;
    QualityControllerSystem* quality = nullptr;
    engine::Volume* volume = nullptr;
    std::vector<SettingsUIComponent::GraphicsQuality> buttons;
};

// Only a version number right after the Android name counts. Text without one, such as "Android OS
// beta / API-35", falls back to Medium, as do iOS and an empty text, and the API number is not
// used.
TEST_F(QualityTest, TheOptimalQualityIsLowUpToAndroid11AndMediumOtherwise) {
    const struct {
        const char* os;
        Quality optimal;
    } cases[] = {
        {"Android OS 11 / API-30", Quality::Low},   {"Android OS 8.1.0 / API-27", Quality::Low},
        {"Android OS 12 / API-31", Quality::Medium}, {"Android OS 14 / API-34", Quality::Medium},
        {"Android OS", Quality::Medium},             {"Android OS beta / API-35", Quality::Medium},
        {"iOS 17.2", Quality::Medium},               {"", Quality::Medium},
    };
    // Set before Boot(), because the binding below picks its quality from this text.
    SetOs("Android OS 11 / API-30");
    Boot();
    const auto* record = quality->qualityControllerComponent;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->currentQuality, Quality::Low) << "the binding takes the optimal quality";
    EXPECT_EQ(engine::Application::targetFrameRate(), frameRate) << "and does not apply it";
    EXPECT_TRUE(buttons.empty());
    for (const auto& c : cases) {
        SetOs(c.os);
        // The text is read again on each call, so changing it is enough and no new binding is
        // needed.
        EXPECT_EQ(bus->GetOptimalQuality(), c.optimal) << c.os;
    }
}

TEST_F(QualityTest, EachQualitySetsItsLevelFrameRateRenderScaleAndEffects) {
    Boot();
    // The order goes from Low up to High, down to Medium and back to Low, so effects are switched
    // in both directions and each row changes the quality.
    const struct {
        Quality q;
        int fps;
        float scale;
        bool effects;
        SettingsUIComponent::GraphicsQuality button;
    } cases[] = {
        {Quality::Low, 30, 0.66f, false, SettingsUIComponent::GraphicsQuality::Low},
        {Quality::High, 60, 1.0f, true, SettingsUIComponent::GraphicsQuality::High},
        {Quality::Medium, 60, 0.9f, true, SettingsUIComponent::GraphicsQuality::Medium},
        {Quality::Low, 30, 0.66f, false, SettingsUIComponent::GraphicsQuality::Low},
    };
    for (const auto& c : cases) {
        // Names the quality in the output of any failure within this pass.
        SCOPED_TRACE(static_cast<int>(c.q));
        bus->OnChangeQualitySettings(c.q);
        EXPECT_EQ(quality->qualityControllerComponent->currentQuality, c.q);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(c.q));
        EXPECT_TRUE(engine::QualitySettings::lastChangeAppliedExpensiveChanges());
        EXPECT_EQ(engine::Application::targetFrameRate(), c.fps);
        EXPECT_FLOAT_EQ(engine::ScalableBufferManager::widthScaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(engine::ScalableBufferManager::heightScaleFactor(), c.scale);
        EXPECT_EQ(EffectsOn(), c.effects);
        ASSERT_FALSE(buttons.empty());
        // The settings buttons must be told of each change. Only the latest entry counts, as the
        // list grows over the loop.
        EXPECT_EQ(buttons.back(), c.button);
    }
    EXPECT_TRUE(inGame->TryGetSettings("Bloom")->active) << "the shared profile is left as authored";

    // A profile without one of the effects: the others still switch.
    volume->profile().effects.erase(volume->profile().effects.begin() + 2);  // depth of field
    // The last row left Low active, so Bloom was off. Finding it on afterwards shows that the
    // missing effect did not stop the others.
    bus->OnChangeQualitySettings(Quality::High);
    EXPECT_TRUE(volume->profile().TryGetSettings("Bloom")->active);
    EXPECT_EQ(volume->profile().TryGetSettings("DepthOfField"), nullptr);
}

TEST_F(QualityTest, TheColourFilterBlendsToTheInterfaceStateIn033Seconds) {
    Boot();
    const engine::Color white(1, 1, 1, 1), target(0.4f, 0.5f, 1.0f, 0.8f);
    // Longer than a whole blend, so white here is a settled state and not one still moving.
    Step(5, 0.1f);
    EXPECT_EQ(Filter(), white) << "bound in the in-game state";
    bus->OnPostProcessToInUIState();
    std::vector<float> reds;
    // Red has to fall by 0.6 in total, so the three readings are about 0.818, 0.636 and 0.455.
    for (int i = 0; i < 3; ++i) {
        Step(1, 0.1f);
        reds.push_back(Filter().r);
    }
    // r = t / 0.33 of the way from white.
    EXPECT_NEAR(reds[0], 1.0f - 0.6f * (0.1f / 0.33f), 1e-4f);
    EXPECT_NEAR(reds[1], 1.0f - 0.6f * (0.2f / 0.33f), 1e-4f);
    EXPECT_NEAR(reds[2], 1.0f - 0.6f * (0.3f / 0.33f), 1e-4f);
    // The time reaches 0.4 s. The ratio has to stop at 1, which is why the next check can ask for
    // exact equality.
    Step(1, 0.1f);  // crosses 0.33 s: exactly the target
    EXPECT_EQ(Filter(), target);
    // White is written by hand over the finished result. A blend that was still running would
    // overwrite it in the next frames.
    volume->profile().TryGetSettings("ColorGrading")->SetColor(PostProcessState::COLOR_FILTER, white);
    Step(3, 0.1f);
    EXPECT_EQ(Filter(), white) << "a finished blend no longer writes";

    // A switch mid-blend starts from the colour of that moment.
    bus->OnPostProcessToInUIState();
    // 0.165 s is half the blend, and green lies halfway between 1 and 0.5. The start is therefore
    // the white set by hand, although the interface state had been reached before.
    Step(1, 0.165f);
    const engine::Color half = Filter();
    EXPECT_NEAR(half.g, 0.75f, 1e-4f);
    bus->OnPostProcessToInGameState();
    Step(1, 0.165f);
    // Half of the remaining 0.25 is added to 0.75, giving 0.875. Starting again from the interface
    // colour would give 0.75.
    EXPECT_NEAR(Filter().g, 0.75f + 0.25f * 0.5f, 1e-4f);
    // Another 0.4 s completes the blend, so the colour must be exactly white again.
    Step(2, 0.2f);
    EXPECT_EQ(Filter(), white);
}

}  // namespace
}  // namespace game
