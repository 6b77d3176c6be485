// The settings panel of the shipped base scene played with its own touch script: the effects
// slider dragged to 0 silences the mixer at once, and the save and the next session keep it.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/Content.h"
#include "engine/ui/Selectable.h"
#include "game/framework/GameEvent.h"
#include "game/save/SaveData.h"
#include "game/services/DebugInGameUI.h"
#include "game/ui/SettingsPanel.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::FindInBase;
using zx::test::ShippedGame;

// A failed read fails the test and returns 0 dB, which matches neither level expected below.
float EffectsDb() {
    float db = 0.0f;
    EXPECT_TRUE(engine::Content::Load<engine::AudioMixer>("audio/mixer").GetFloat("SFXVolume", db));
    return db;
}

// The inner scope ends the first session before the second one opens the same data directory.
TEST(SettingsPanelContent, DraggingTheEffectsSliderToZeroSilencesTheMixerAndIsSaved) {
    {
        ShippedGame game(zx::test::FreshDataDir("zx-settings"), "content/demo/settings.json");
        ASSERT_TRUE(game.RunUntilStarted());
        // The level follows 20 × ln(volume): 20 × ln(0.8) = -4.4629.
        EXPECT_NEAR(EffectsDb(), -4.4629f, 1e-3) << "the default 0.8";
        engine::GameObject* panelObject = FindInBase("Canvas", "SettingsScreen/Panel");
        ASSERT_NE(panelObject, nullptr);
        auto* panel = panelObject->GetComponent<game::SettingsPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panelObject->activeSelf());

        // The waits follow the touch script's timing: its tap falls within the first 3.5 s, its
        // drag within the next 2 s.
        game.Run(3.5f);
        EXPECT_TRUE(panelObject->activeSelf()) << "the tap on the settings button opened the panel";
        EXPECT_TRUE(panel->isShowing);
        game.Run(2.0f);
        EXPECT_FLOAT_EQ(panel->soundEffectSlider->value(), 0.0f);
        // Volume 0 has no finite logarithm; the level expected here equals 20 × ln(0.001) =
        // -138.155.
        EXPECT_NEAR(EffectsDb(), -138.155f, 1e-3);

        // Comes before the checks because they read the settings held in the save data, not the
        // slider.
        game.Host()->SaveGameData();
        EXPECT_EQ(game.Save()->Settings().SoundEffectVolume(), 0.0f);
        // The music volume still at 0.8 shows that the drag changed the effects alone.
        EXPECT_FLOAT_EQ(game.Save()->Settings().BGMVolume(), 0.8f);
        game.Host()->saveManager->Save();
        game.Run(0.5f);
    }
    // No touch script this time, so the zero can only come from what the first session saved.
    ShippedGame again(zx::test::DataDir("zx-settings"));
    ASSERT_TRUE(again.RunUntilStarted());
    again.Run(0.2f);
    EXPECT_NEAR(EffectsDb(), -138.155f, 1e-3) << "the next session starts silent";
    auto* panel = FindInBase("Canvas", "SettingsScreen/Panel")->GetComponent<game::SettingsPanel>();
    EXPECT_FLOAT_EQ(panel->soundEffectSlider->value(), 0.0f);
}

// The developer panel's hidden button shows while the settings panel is open.
TEST(SettingsPanelContent, TheDeveloperPanelWatchesTheSettingsPanel) {
    ShippedGame game(zx::test::FreshDataDir("zx-settings-debug"));
    ASSERT_TRUE(game.RunUntilStarted());
    engine::GameObject* debugCanvas = FindInBase("DebugCanvas");
    ASSERT_NE(debugCanvas, nullptr);
    auto* debug = debugCanvas->GetComponent<game::DebugInGameUI>();
    ASSERT_NE(debug, nullptr);
    ASSERT_TRUE(debug->canvasGroupToObserve);
    // Compares object identity only; the panel is never opened here.
    EXPECT_EQ(&debug->canvasGroupToObserve->gameObject(), FindInBase("Canvas", "SettingsScreen/Panel"));
}

}  // namespace
