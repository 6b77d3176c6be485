// The small presentation scripts of the shipped screens, watched frame by frame in a fresh game:
// the loading screen's spinner and the swipe hint's pulsing hand and blinking arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIAnimators.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// While the game starts the spinner steps through its frames in order, one step every
// `changeEveryFrame` frames, and it goes with the loading screen once the game is up.
TEST(PresentationContent, TheLoadingSpinnerStepsThroughItsFramesWhileTheGameStarts) {
    ShippedGame game(FreshDataDir("zx_content_loading_spinner"));
    engine::GameObject* spinnerObject = FindInBase("Canvas", "LoadingScreen/Spinner");
    ASSERT_NE(spinnerObject, nullptr);
    auto* animator = spinnerObject->GetComponent<game::ImageFrameAnimator>();
    auto* image = spinnerObject->GetComponent<engine::Image>();
    ASSERT_TRUE(animator && image);
    const std::vector<engine::Sprite*> frames = animator->sprites;
    ASSERT_EQ(frames.size(), 4u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_NE(frames[i], nullptr);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(frames[i], frames[j]) << "four different pictures";
    }
    ASSERT_EQ(animator->changeEveryFrame, 6);
    engine::Ref<engine::GameObject> spinner(spinnerObject);

    std::vector<std::size_t> shown;  // index of the frame shown, once per game frame
    for (int f = 0; f < 600 && spinner && spinner->activeInHierarchy(); ++f) {
        const auto at = std::find(frames.begin(), frames.end(), image->sprite);
        ASSERT_NE(at, frames.end()) << "frame " << f << " shows a picture of the spinner";
        shown.push_back(static_cast<std::size_t>(at - frames.begin()));
        game.Frame();
    }
    EXPECT_TRUE(game.Started());
    EXPECT_FALSE(spinner && spinner->activeInHierarchy()) << "the loading screen goes once the game is up";
    ASSERT_GE(shown.size(), 24u) << "the start and the fade take more than four steps";
    EXPECT_EQ(shown.front(), 0u);
    std::size_t run = 1, steps = 0;
    for (std::size_t f = 1; f < shown.size(); ++f) {
        if (shown[f] == shown[f - 1]) {
            ++run;
            continue;
        }
        EXPECT_EQ(shown[f], (shown[f - 1] + 1) % frames.size()) << "in order, at frame " << f;
        if (steps > 0) {
            EXPECT_EQ(run, 6u) << "held for six frames before frame " << f;
        }
        run = 1;
        ++steps;
    }
    EXPECT_GE(steps, 4u) << "the spinner went round";
}

// Once the swipe hint is up, its hand pulses between 85 % and full size and its arrow blinks
// between faint and opaque.
TEST(PresentationContent, TheSwipeHintsHandPulsesAndItsArrowBlinks) {
    ShippedGame game(FreshDataDir("zx_content_swipe_hint"));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Run(5.3f);
    engine::GameObject* hint = FindInBase("Canvas", "SwipeToMove");
    ASSERT_TRUE(hint && hint->activeInHierarchy()) << "the hint shows 5 s after the start";
    engine::GameObject* hand = FindInBase("Canvas", "SwipeToMove/Hand");
    engine::GameObject* arrow = FindInBase("Canvas", "SwipeToMove/Arrow");
    ASSERT_TRUE(hand && arrow);
    ASSERT_NE(hand->GetComponent<game::ScaleAnimator>(), nullptr);
    auto* arrowImage = arrow->GetComponent<engine::Image>();
    ASSERT_NE(arrowImage, nullptr);

    float minScale = 10.0f, maxScale = 0.0f, minAlpha = 10.0f, maxAlpha = -1.0f;
    for (int f = 0; f < 90; ++f) {
        game.Frame();
        const engine::Vector3 s = hand->transform().localScale();
        EXPECT_FLOAT_EQ(s.x, s.y) << "it pulses evenly";
        EXPECT_FLOAT_EQ(s.z, 1.0f);
        minScale = std::min(minScale, s.x);
        maxScale = std::max(maxScale, s.x);
        minAlpha = std::min(minAlpha, arrowImage->color.a);
        maxAlpha = std::max(maxAlpha, arrowImage->color.a);
    }
    EXPECT_NEAR(minScale, 0.85f, 0.02f);
    EXPECT_NEAR(maxScale, 1.0f, 0.02f);
    EXPECT_NEAR(minAlpha, 0.2f, 0.05f);
    EXPECT_NEAR(maxAlpha, 1.0f, 0.05f);
}

}  // namespace
}  // namespace zx::test
