/*
 * Tests two scene behaviours without any game systems. ScaleBounceTest runs a scale animation
 * frame by frame and compares it with a linear curve, while DragPassTest feeds raw pointer events
 * to a tile inside a scroll view. The second depends on the order of press, move and release,
 * because the drag flag outlives the release and is cleared by the next press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/ui/PassDragToScrollRect.h"
#include "game/ui/ScaleBounceAnimation.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class ScaleBounceTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([this](engine::Scene& s) {
            engine::GameObject& go = s.CreateGameObject("Bubble");
            bounce = &go.AddComponent<ScaleBounceAnimation>();
            // Without this the animation could start by itself, and the tests need to choose the
            // moment and the end action.
            bounce->isAutoStart = false;
            bounce->duration = 0.5f;
            // The curve ends at 2, not 1, so scale is twice the ratio and the maximised state here
            // means a scale of 2.
            bounce->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
        });
    }
    float Scale() const { return bounce->transform().localScale().x; }

    ScaleBounceAnimation* bounce = nullptr;
};

TEST_F(ScaleBounceTest, BounceAndReversedBounceFollowTheCurveAndEndOnce) {
    int done = 0;
    bounce->Bounce([&done] { ++done; });
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "the first step runs at once";
    Step(1, 0.1f);
    EXPECT_NEAR(Scale(), 0.4f, 1e-5f);  // curve(0.1 / 0.5)
    // 0.3 s of 0.5 s is ratio 0.6, and twice that is 1.2.
    Step(2, 0.1f);
    EXPECT_NEAR(Scale(), 1.2f, 1e-5f);
    // The time reaches 0.6 s, beyond the duration. The scale must stop at curve(1) = 2 and the end
    // action must run.
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(bounce->IsMaximized());
    Step(5, 0.1f);
    EXPECT_EQ(done, 1) << "the end action runs once";

    // Adds 10 where the forward bounce adds 1, so one counter shows which end action ran and how
    // often.
    bounce->BounceReversed([&done] { done += 10; });
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    Step(1, 0.1f);
    // Played backwards, ratio 0.2 reads the curve at 0.8, which gives 1.6.
    EXPECT_NEAR(Scale(), 1.6f, 1e-5f);
    // A bounce replaces the running reversed one and starts from curve(0).
    bounce->Bounce();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Step(10, 0.1f);
    // The reversed run was cut off before its end, so its action is dropped and the 10 is not
    // added.
    EXPECT_EQ(done, 1) << "the replaced run never ends";
    EXPECT_FLOAT_EQ(Scale(), 2.0f);

    bounce->BounceReversed([&done] { done += 10; });
    Step(10, 0.1f);
    // 1 from the first bounce plus 10 from this completed reversed run. Anything higher would mean
    // an action ran twice.
    EXPECT_EQ(done, 11);
    EXPECT_TRUE(bounce->IsMinimized());
}

TEST_F(ScaleBounceTest, ADelayedBounceHoldsTheCurvesStartFirst) {
    // Starts from scale 2, so the drop to 0 shows that the delayed bounce applies the start of the
    // curve at once, before the wait begins.
    bounce->Maximize();
    bounce->delay = 0.5f;
    // The delay counts towards the total: 0.5 s of waiting plus 0.5 s of bounce.
    EXPECT_FLOAT_EQ(bounce->TotalDuration(), 1.0f);
    bounce->BounceWithDelay();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // 0.4 s is still inside the 0.5 s delay, while the next three steps reach 0.7 s, which is
    // inside the bounce.
    Step(4, 0.1f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Step(3, 0.1f);
    EXPECT_GT(Scale(), 0.0f);
    Step(10, 0.1f);
    EXPECT_TRUE(bounce->IsMaximized());
}

class DragPassTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960);
        // The event system is static, so a press left over from another test has to be cleared
        // before this one.
        engine::EventSystem::Reset();
        Boot([](engine::Scene&) {});
    }
    void TearDown() override {
        engine::Screen::SetResolution(1080, 1920);
        EngineFixture::TearDown();
    }
};

// A tile that counts its taps unless the pointer has been dragging, as the collection cards do.
class Tile : public engine::Behaviour, public engine::PointerClickHandler {
public:
    // Must be set before the first click, because the handler reads it without a check.
    PassDragToScrollRect* pass = nullptr;
    int taps = 0;
    // The click also arrives at the end of a drag, so the handler has to ask whether one took
    // place. That works because Dragging() stays true through the release.
    void OnPointerClick(engine::PointerEventData&) override {
        if (!pass->Dragging()) ++taps;
    }
};

TEST_F(DragPassTest, ADragStartingOnATileScrollsTheViewAndItsReleaseIsNoTap) {
    engine::GameObject& canvasObject = activeScene().CreateGameObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& viewObject = activeScene().CreateGameObject("View", &canvasObject.transform());
    auto& view = viewObject.AddComponent<engine::RectTransform>();
    // The view is 400 wide and its content 1200, which leaves room to scroll sideways.
    view.sizeDelta = {400, 200};
    auto& scroll = viewObject.AddComponent<engine::ScrollRect>();
    engine::GameObject& contentObject = activeScene().CreateGameObject("Content", &viewObject.transform());
    auto& content = contentObject.AddComponent<engine::RectTransform>();
    content.sizeDelta = {1200, 200};
    // Pivot and anchors on the left edge make the horizontal position start from that side, so
    // scrolling to the left lowers it.
    content.pivot = {0, 0.5f};
    content.anchorMin = content.anchorMax = {0, 0.5f};
    scroll.content = &content;
    engine::GameObject& tileObject = activeScene().CreateGameObject("Tile", &contentObject.transform());
    auto& tileRect = tileObject.AddComponent<engine::RectTransform>();
    tileRect.sizeDelta = {200, 200};
    tileObject.AddComponent<engine::Image>();
    auto& pass = tileObject.AddComponent<PassDragToScrollRect>();
    // Reset looks upwards through the parents, so it can only find the view once the tile is in
    // the hierarchy and the ScrollRect exists.
    pass.Reset();
    ASSERT_EQ(pass.scrollRect.get(), &scroll) << "the reset finds the view among the parents";
    auto& tile = tileObject.AddComponent<Tile>();
    tile.pass = &pass;

    const engine::Vector2 at = tileRect.WorldRect().center();
    engine::EventSystem::PointerDown(at);
    // A press and release at one point is the plain tap that the dragged release below is compared
    // with.
    engine::EventSystem::PointerUp(at);
    EXPECT_EQ(tile.taps, 1);

    const float before = content.anchoredPosition.x;
    engine::EventSystem::PointerDown(at);
    engine::EventSystem::PointerMove(at + engine::Vector2(-30, 0));
    engine::EventSystem::PointerMove(at + engine::Vector2(-60, 0));
    EXPECT_TRUE(pass.Dragging());
    engine::EventSystem::PointerUp(at + engine::Vector2(-60, 0));
    EXPECT_LT(content.anchoredPosition.x, before) << "the view scrolled with the drag";
    EXPECT_EQ(tile.taps, 1) << "the release after a drag is no tap";

    // The tile moved along with the content, so its centre has to be read again before pressing
    // it.
    const engine::Vector2 now = tileRect.WorldRect().center();
    engine::EventSystem::PointerDown(now);
    EXPECT_FALSE(pass.Dragging()) << "the next press clears the flag";
    engine::EventSystem::PointerUp(now);
    EXPECT_EQ(tile.taps, 2);
}

}  // namespace
}  // namespace game
