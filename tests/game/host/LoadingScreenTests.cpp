/*
 * Runs a loading overlay inside a booted host and follows its canvas group through the start, the
 * fade and the reload signal. The fixture stores a scene-building callback and keeps raw pointers
 * to what that callback makes, so the tests boot the host before they touch those pointers. Frames
 * are stepped by hand, which makes the alpha at a given frame predictable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/host/LoadingScreen.h"
#include "game/services/GameVersionInfo.h"
#include "HostFixture.h"

namespace {

class LoadingScreenTest : public zx::test::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The group begins at alpha 0.3 without blocking raycasts, so the 1.0 and true seen after
        // boot must have been written by running code.
        dressScene = [this](engine::Scene& scene) {
            auto& go = scene.CreateGameObject("LoadingScreen");
            group = &go.AddComponent<engine::CanvasGroup>();
            group->alpha = 0.3f;
            group->blocksRaycasts = false;
            auto& label = scene.CreateGameObject("Version", &go.transform());
            text = &label.AddComponent<engine::Text>();
            auto& screen = go.AddComponent<game::LoadingScreen>();
            screen.fadeDuration = 0.5f;
            screen.gameVersionInfo = &version;
            screen.versionText = text;
            overlay = &go;
        };
    }
    game::GameVersionInfo version;
    engine::Text* text = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::GameObject* overlay = nullptr;
};

TEST_F(LoadingScreenTest, ShowsUntilTheGameStartsThenFadesOutAndComesBackOnPreReload) {
    BootHost();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    StepUntilStarted();
    // At 60 frames a second, 15 frames are 0.25 s of the 0.5 s fade, so alpha is near 0.5.
    Step(15);  // a quarter of a second into the fade
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.7f);
    EXPECT_TRUE(overlay->activeSelf());
    Step(20);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(overlay->activeSelf());

    bus().OnPreReloadGame();
    EXPECT_TRUE(overlay->activeSelf());
    Step(35);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(overlay->activeSelf());
    // Covering again, but a fade never leaves the overlay holding the touches.
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(LoadingScreenTest, FadesWithFrameTimeFromItsAlphaShowingTheVersion) {
    version.VersionDisplayName = "v1.2.0-2503-0414";
    BootHost();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "v1.2.0-2503-0414");
    EXPECT_TRUE(group->interactable);
    std::vector<float> alphas;
    for (int i = 0; i < 2000 && overlay->activeSelf(); ++i) {
        const bool started = host() && host()->IsStarted();
        Step(1, 0.1f);
        // Checking the start flag on both sides of the step also records the frame in which the
        // host starts, still at 1.0. Each 0.1 s frame then removes 0.1 / 0.5 = 0.2, giving six
        // samples.
        if (started || (host() && host()->IsStarted())) alphas.push_back(group->alpha);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(alphas.size(), 6u);
    const float expected[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-5f) << "frame " << i;
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

}  // namespace
