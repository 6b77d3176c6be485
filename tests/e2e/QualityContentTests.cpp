// At start the shipped game applies the quality that the device's Android version calls for, as
// the settings file describes the device, on the quality levels of the project's build settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/PostProcessProfile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Volume.h"
#include "engine/runtime/Application.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/ui/PostProcessComponent.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::FindInBase;
using zx::test::ShippedGame;

// A data folder whose settings file describes the device as `os`.
std::filesystem::path DataDirFor(const std::string& name, const std::string& os) {
    const std::filesystem::path dir = zx::test::FreshDataDir(name);
    std::ifstream in(ZX_SOURCE_DIR "/content/services.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quotes belong to the search text, so only the complete JSON string matches, and the
    // replacement puts them back. For the API-34 case the new text equals the old and the settings
    // stay as shipped.
    const std::string shipped = "\"Android OS 14 / API-34\"";
    const std::size_t at = text.find(shipped);
    // An ASSERT cannot be used in a function that returns a value, so a missing entry is reported
    // here and the replacement is skipped.
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, shipped.size(), "\"" + os + "\"");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // game is started on the folder.
    std::ofstream(dir / "services.json", std::ios::binary) << text;
    return dir;
}

TEST(QualityContent, TheDevicesAndroidVersionChoosesTheStartQuality) {
    // Kept for the end of the test, because the device description is static state that outlives
    // each game.
    const std::string os = engine::Application::operatingSystem();
    // One row per device with the quality expected for it: API-30 gives level 0, 30 frames per
    // second, a 0.66 buffer scale and no effects.
    const struct {
        const char* os;
        int level, fps;
        float scale;
        bool effects;
    } cases[] = {{"Android OS 11 / API-30", 0, 30, 0.66f, false}, {"Android OS 14 / API-34", 1, 60, 0.9f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        ShippedGame game(DataDirFor("zx-quality", c.os));
        ASSERT_TRUE(game.RunUntilStarted());
        game.Run(0.2f);
        EXPECT_EQ(engine::QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.fps);
        EXPECT_FLOAT_EQ(engine::ScalableBufferManager::widthScaleFactor(), c.scale);
        engine::GameObject* volumeObject = FindInBase("PostProcessing");
        ASSERT_NE(volumeObject, nullptr);
        game::PostProcessComponent* post = nullptr;
        ASSERT_TRUE(volumeObject->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(post));
        engine::PostProcessProfile& profile = post->volume->profile();
        for (const char* effect : {"AmbientOcclusion", "Bloom", "DepthOfField"}) {
            // The effects must exist at either quality; the low level is expected to switch them
            // off, not to remove them.
            ASSERT_NE(profile.TryGetSettings(effect), nullptr) << effect;
            EXPECT_EQ(profile.TryGetSettings(effect)->active, c.effects) << effect;
        }
        ASSERT_NE(post->uiState, nullptr);
        EXPECT_EQ(post->currentState, post->inGameState);
    }
    // Puts the static settings back, or later tests in this process would inherit the last case's
    // 60 frames per second and 0.9 scale.
    engine::Application::SetDevice(engine::Application::deviceModel(), os, engine::Application::systemLanguage());
    engine::Application::set_targetFrameRate(-1);
    engine::ScalableBufferManager::ResizeBuffers(1.0f, 1.0f);
}

}  // namespace
