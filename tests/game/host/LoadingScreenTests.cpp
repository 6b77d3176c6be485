#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/host/LoadingScreen.h"
#include "HostFixture.h"

namespace {

class LoadingScreenTest : public zx::test::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        dressScene = [this](engine::Scene& scene) {
            auto& go = scene.CreateGameObject("LoadingScreen");
            group = &go.AddComponent<engine::CanvasGroup>();
            group->alpha = 0.3f;
            group->blocksRaycasts = false;
            go.AddComponent<game::LoadingScreen>().fadeDuration = 0.5f;
            overlay = &go;
        };
    }
    engine::CanvasGroup* group = nullptr;
    engine::GameObject* overlay = nullptr;
};

TEST_F(LoadingScreenTest, ShowsUntilTheGameStartsThenFadesOutAndComesBackOnPreReload) {
    BootHost();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    StepUntilStarted();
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
    EXPECT_TRUE(group->blocksRaycasts);
    Step(35);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(overlay->activeSelf());
}

}  // namespace
