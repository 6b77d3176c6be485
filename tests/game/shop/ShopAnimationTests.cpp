/*
 * Runs the sale label, the product highlight and the shop background through fixed time steps and
 * compares positions, scales and alpha with values worked out by hand. ShopAnimationTest boots an
 * empty scene, in which Element builds rects and Advance turns seconds into 0.1 s frames;
 * ShopBackgroundTest adds a scroll view, a panel and a star layer. Where activation itself is
 * under test, the component is set up on an inactive object, so that SetActive(true) starts it
 * with its settings in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/shop/SaleTextAnimator.h"
#include "game/shop/ShopProductViewHighlightEffect.h"
#include "game/shop/ShopUIBackgroundAnimator.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class ShopAnimationTest : public zx::test::EngineFixture {
protected:
    void SetUp() override { Boot([](engine::Scene&) {}); }

    engine::RectTransform& Element(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                   engine::Vector2 size) {
        engine::GameObject& go = activeScene().CreateGameObject(name, parent);
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return rt;
    }
    // Steps of 0.1 s until `seconds` have passed since the last call.
    void Advance(float seconds) {
        // The added half rounds to the nearest count before the cast cuts it, so 19.9 s gives 199
        // frames even if the float product lands just below 199.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) Step(1, 0.1f);
    }
};

// The label's course: growing to 1 until 0.4 s, ten pulses of 0.5 s down to 0.9 and 0.5 s up to
// 1.1 until 10.4 s, shrinking until 10.8 s, then hidden for 20 s. After that the same course runs
// in reverse.
TEST_F(ShopAnimationTest, SaleLabelGrowsPulsesShrinksHidesThenRunsBackwards) {
    engine::GameObject& go = activeScene().CreateGameObject("Label");
    // Inactive while the scale is set to one, so the 0 checked below has to come from the
    // activation.
    go.SetActive(false);
    auto& anim = go.AddComponent<SaleTextAnimator>();
    go.transform().set_localScale(engine::Vector3::one());
    go.SetActive(true);
    auto scale = [&go] { return go.transform().localScale().y; };
    EXPECT_EQ(scale(), 0.0f) << "activation starts from nothing";
    EXPECT_EQ(anim.PulseCount(), 10);

    Advance(0.4f);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    Advance(0.5f);
    EXPECT_NEAR(scale(), 0.9f, 1e-4f);
    Advance(0.5f);
    EXPECT_NEAR(scale(), 1.1f, 1e-4f);
    Advance(9.0f);  // 10.4 s: the tenth pulse ends
    EXPECT_NEAR(scale(), 1.1f, 1e-4f);
    Advance(0.4f);
    EXPECT_NEAR(scale(), 0.0f, 1e-4f);
    Advance(20.0f);  // hidden until 30.8 s
    EXPECT_NEAR(scale(), 0.0f, 1e-4f);
    // Backwards: hidden for 20 s more, then growing back to where the pulses ended.
    Advance(19.9f);
    EXPECT_NEAR(scale(), 0.0f, 1e-4f);
    // 30.8 + 19.9 + 0.5 = 51.2 s: the second hidden stretch ended at 50.8 s, and 0.4 s of growing
    // leads to 1.1 and not to 1, because the reversed shrink ends where the pulses stopped.
    Advance(0.5f);
    EXPECT_NEAR(scale(), 1.1f, 1e-3f);
    Advance(0.5f);
    EXPECT_NEAR(scale(), 0.9f, 1e-3f);

    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(scale(), 0.0f);
    go.SetActive(false);
    Advance(1.0f);
    EXPECT_EQ(scale(), 0.0f) << "an inactive label is not animated";
}

// A pulse is one half down and one half up, so the count is total / (2 * half). 2.5 / 1 goes to 2
// and 3.5 / 1 to 4, each to the even neighbour; 0.3 / 1 would round to 0 and is raised to 1. A
// half duration of 0 gives 1 too.
TEST_F(ShopAnimationTest, PulseCountRoundsHalfToEvenAndIsAtLeastOne) {
    struct Case {
        float total, half;
        int pulses;
    } cases[] = {{10.0f, 0.5f, 10}, {0.3f, 0.5f, 1}, {2.5f, 0.5f, 2}, {3.5f, 0.5f, 4}, {5.0f, 0.0f, 1}};
    for (const Case& c : cases) {
        SaleTextAnimator a;
        a.pulseTotalDuration = c.total;
        a.pulseHalfDuration = c.half;
        EXPECT_EQ(a.PulseCount(), c.pulses) << c.total << " / " << c.half;
    }
}

TEST_F(ShopAnimationTest, HighlightSweepsInRealTimeRestsAndRepeatsAfterGameTimePause) {
    engine::RectTransform& stripe = Element("Stripe", nullptr, {10.0f, 5.0f}, {20.0f, 100.0f});
    stripe.gameObject().SetActive(false);
    auto& image = stripe.gameObject().AddComponent<engine::Image>();
    image.color = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
    auto& fx = stripe.gameObject().AddComponent<ShopProductViewHighlightEffect>();
    fx.highlightImage.reset(&image);
    fx.moveDirection = engine::Vector3(0.0f, 2.0f, 0.0f);  // normalised to (0, 1, 0)
    fx.duration = 1.0f;
    fx.loopInterval = 2.0f;
    engine::Time::set_timeScale(0.5f);
    stripe.gameObject().SetActive(true);

    Advance(0.9f);
    EXPECT_EQ(stripe.anchoredPosition, engine::Vector2(10.0f, 5.0f)) << "waits one real second";
    // 0.5 to 0.6 s into the sweep (the frame that ends the wait already moves it), in real time:
    // the time scale does not slow it.
    Advance(0.6f);
    // A full sweep moves this 20 x 100 stripe by 120 units, so progress 0.5 is 60 and 0.6 is 72.
    EXPECT_GE(stripe.anchoredPosition.y, 5.0f + 60.0f - 1e-3f);
    EXPECT_LE(stripe.anchoredPosition.y, 5.0f + 72.0f + 1e-3f);
    // The alpha during a sweep is not a fraction of the image's own 0.8: that would give 0.4 to
    // 0.48, below this bound.
    EXPECT_GE(image.color.a, 0.5f - 1e-4f);
    EXPECT_LE(image.color.a, 0.6f + 1e-4f);
    const float midY = stripe.anchoredPosition.y;
    Advance(0.6f);
    EXPECT_EQ(stripe.anchoredPosition, engine::Vector2(10.0f, 5.0f)) << "rest state after a sweep";
    EXPECT_FLOAT_EQ(image.color.a, 0.8f);
    // The pause is 2 s of game time: 4 real seconds at half speed.
    Advance(3.5f);
    EXPECT_EQ(stripe.anchoredPosition, engine::Vector2(10.0f, 5.0f));
    // The pause began about 2.0 s after activation and lasts until about 6.0 s; the checks at 5.6
    // s and 6.6 s lie on either side of its end.
    Advance(1.0f);
    EXPECT_GT(stripe.anchoredPosition.y, 5.0f) << "the next sweep runs";

    stripe.gameObject().SetActive(false);
    EXPECT_EQ(stripe.anchoredPosition, engine::Vector2(10.0f, 5.0f)) << "deactivation restores the rest state";
    EXPECT_FLOAT_EQ(image.color.a, 0.8f);
    EXPECT_GT(midY, 5.0f);
    // The time scale belongs to no object of this test, so it is put back by hand.
    engine::Time::set_timeScale(1.0f);
}

// A direction of exactly zero falls back to +x, but one with just a tiny z does not and moves
// nothing in x or y. Length has no effect on the distance: -3 gives -60, half of the 120 units.
TEST_F(ShopAnimationTest, HighlightDirectionRules) {
    engine::RectTransform& stripe = Element("Stripe", nullptr, {0.0f, 0.0f}, {20.0f, 100.0f});
    auto& image = stripe.gameObject().AddComponent<engine::Image>();
    auto& fx = stripe.gameObject().AddComponent<ShopProductViewHighlightEffect>();
    fx.highlightImage.reset(&image);
    fx.Play();
    struct Case {
        engine::Vector3 direction;
        engine::Vector2 atHalf;
    } cases[] = {{{0, 0, 0}, {60, 0}}, {{0, 0, 1e-6f}, {0, 0}}, {{-3, 0, 0}, {-60, 0}}};
    for (const Case& c : cases) {
        fx.moveDirection = c.direction;
        // ApplySweep places the stripe for a given progress, counted from the rest position, so
        // the cases do not add up.
        fx.ApplySweep(0.5f);
        EXPECT_NEAR(stripe.anchoredPosition.x, c.atHalf.x, 1e-4f);
        EXPECT_NEAR(stripe.anchoredPosition.y, c.atHalf.y, 1e-4f);
    }
}

// The background root stays inactive until a test has set its starting positions: the content's
// position at activation is the reference for later movement, and the stars' position is what
// disabling restores.
class ShopBackgroundTest : public ShopAnimationTest {
protected:
    void SetUp() override {
        ShopAnimationTest::SetUp();
        view = &Element("View", nullptr, {0.0f, 0.0f}, {400.0f, 1000.0f});
        scroll = &view->gameObject().AddComponent<engine::ScrollRect>();
        content = &Element("Content", &view->transform(), {0.0f, 0.0f}, {400.0f, 3000.0f});
        scroll->content.reset(content);
        bgRoot = &activeScene().CreateGameObject("Background");
        bgRoot->SetActive(false);
        affected = &Element("Panel", nullptr, {30.0f, 40.0f}, {400.0f, 1000.0f});
        stars = &Element("Stars", nullptr, {0.0f, 0.0f}, {400.0f, 1000.0f});
        anim = &bgRoot->AddComponent<ShopUIBackgroundAnimator>();
        anim->scrollRect.reset(scroll);
        anim->affectedBG.reset(affected);
        anim->backgroundStars.parent.reset(stars);
        anim->backgroundStars.inertia = 1000.0f;  // follows at once
    }
    float StretchY() const { return bgRoot->transform().localScale().y; }

    engine::RectTransform* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::GameObject* bgRoot = nullptr;
    engine::RectTransform* affected = nullptr;
    engine::RectTransform* stars = nullptr;
    ShopUIBackgroundAnimator* anim = nullptr;
};

TEST_F(ShopBackgroundTest, StretchFollowsVelocityWithinLimitsAndEasesBack) {
    // The speeds set below stay as they are: the content glides without slowing down and never
    // reaches an edge.
    scroll->decelerationRate = 1.0f;
    // A second at 5000 units/s moves the content 5000 units, more than the 3000 units of content
    // from SetUp could offer.
    content->sizeDelta = {400.0f, 100000.0f};
    bgRoot->SetActive(true);
    EXPECT_EQ(affected->anchoredPosition, engine::Vector2::zero()) << "the panel starts at the origin";
    // 5000 * 0.00035 = 1.75 is far past the limit, so the stretch is held at 0.18. Downwards the
    // limit is 0.12, so the two directions must not share one bound.
    scroll->velocity = {0.0f, 5000.0f};
    Step(60, 1.0f / 60.0f);
    EXPECT_NEAR(StretchY(), 1.18f, 1e-3f);
    scroll->velocity = {0.0f, -5000.0f};
    Step(60, 1.0f / 60.0f);
    EXPECT_NEAR(StretchY(), 0.88f, 1e-3f);
    scroll->velocity = {0.0f, 200.0f};
    Step(60, 1.0f / 60.0f);
    EXPECT_NEAR(StretchY(), 1.0f + 0.00035f * 200.0f, 1e-3f);
    // Followed as usual, 7.9 * 0.00035 would leave a scale near 1.0028, outside the tolerance of
    // the last check. The check after one frame shows that the stretch eases out and does not jump
    // to 1.
    scroll->velocity = {0.0f, 7.9f};  // inside the dead zone
    Step(1, 1.0f / 60.0f);
    const float easing = StretchY();
    EXPECT_GT(easing, 1.0f);
    EXPECT_LT(easing, 1.07f);
    Step(60, 1.0f / 60.0f);
    EXPECT_NEAR(StretchY(), 1.0f, 1e-3f);

    scroll->velocity = {0.0f, 5000.0f};
    Step(10, 1.0f / 60.0f);
    bgRoot->SetActive(false);
    EXPECT_EQ(StretchY(), 1.0f) << "disabling restores the scale";
    EXPECT_EQ(anim->stretch, 0.0f);
}

TEST_F(ShopBackgroundTest, PanelAndStarsFollowTheContentWithParallaxAndRestoreOnDisable) {
    // Already scrolled at activation, so movement counts from 100: the 200 further units give the
    // panel 200 * 0.5 = 100 and the stars 70. Counted from 0, the panel would stand at 150.
    content->anchoredPosition = {0.0f, 100.0f};
    stars->anchoredPosition = {5.0f, 7.0f};
    bgRoot->SetActive(true);
    content->anchoredPosition = {0.0f, 300.0f};  // 200 further
    Step(1, 0.1f);
    EXPECT_NEAR(affected->anchoredPosition.y, 100.0f, 1e-3f);
    EXPECT_NEAR(stars->anchoredPosition.y, 7.0f + 200.0f * 0.35f, 1e-2f);
    bgRoot->SetActive(false);
    EXPECT_EQ(affected->anchoredPosition, engine::Vector2::zero());
    EXPECT_EQ(stars->anchoredPosition, engine::Vector2(5.0f, 7.0f));
}

// A star outside the range is shifted by segments of 900 units until it is back inside: 1000 - 900
// = 100.
TEST_F(ShopBackgroundTest, StarsWrapBySegmentsAroundTheViewportAndSpinAtTheirOwnSpeed) {
    // The viewport spans world y -500..500; with margin 8 a centre in -508..508 stays.
    engine::RectTransform& above = Element("Above", &stars->transform(), {0.0f, 1000.0f}, {10.0f, 10.0f});
    engine::RectTransform& inside = Element("Inside", &stars->transform(), {0.0f, 505.0f}, {10.0f, 10.0f});
    // 100 segments below the centre: the first frame makes up 64 of them, which leaves 36, and the
    // next frame does the rest.
    engine::RectTransform& farBelow = Element("FarBelow", &stars->transform(), {0.0f, -900.0f * 100.0f}, {10.0f, 10.0f});
    anim->backgroundStars.rotationSpeed = 90.0f;
    bgRoot->SetActive(true);
    Step(1, 0.1f);
    EXPECT_NEAR(above.anchoredPosition.y, 100.0f, 1e-2f);
    EXPECT_NEAR(inside.anchoredPosition.y, 505.0f, 1e-2f);
    EXPECT_NEAR(farBelow.anchoredPosition.y, -900.0f * 36.0f, 1e-1f) << "at most 64 segments a frame";
    Step(4, 0.1f);
    EXPECT_NEAR(farBelow.anchoredPosition.y, 0.0f, 1e-1f);
    // Five frames of 0.1 s at 90 degrees per second.
    EXPECT_NEAR(inside.transform().localEulerAngles().z, 45.0f, 1e-2f);
}

}  // namespace
}  // namespace game
