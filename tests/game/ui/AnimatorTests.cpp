/*
 * Steps small scenes frame by frame and checks what UI animation scripts leave behind: scales,
 * colours, alphas, fill amounts, sprites, relayed events and animator states. A test usually
 * builds an inactive object, adds and configures its scripts, wakes it, then runs a counted number
 * of frames and compares the result with a value worked out from the elapsed time. The fixtures
 * for the button, the player and the bubble extend the common one and share their objects through
 * member pointers set in SetUp. Several routines take their first step inside the call that starts
 * them and already count one frame time there, so their progress is one frame ahead of the frames
 * stepped afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/AnimationEventBroadcaster.h"
#include "game/ui/AnimationEventRelayer.h"
#include "game/ui/FadeLayer.h"
#include "game/ui/InfoBubblePanel.h"
#include "game/ui/ScaleBounceAnimation.h"
#include "game/ui/UIAnimators.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace game {
namespace {

// One fixture for every animator family: an empty scene stepped in frames of 1/8 s (exact in
// binary, so that sums of frames meet durations exactly), and objects whose scripts are configured
// before they wake. One frame has run, so a routine's first step sees a frame time.
class AnimatorTest : public zx::test::EngineFixture {
protected:
    // Eight frames make exactly 1 s, so in a one-second animation each frame adds 0.125 to the
    // progress.
    static constexpr float kDt = 0.125f;

    void SetUp() override {
        Boot([](engine::Scene&) {});
        Frames(1);
    }

    // An inactive object, so that the scripts added to it wake only once `Wake` activates it.
    engine::GameObject& Sleeping(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& go = activeScene().CreateGameObject(name, parent);
        // The object is switched off while it has no scripts yet, so nothing added by a test can
        // wake before its fields are set.
        go.SetActive(false);
        return go;
    }
    static void Wake(engine::GameObject& go) { go.SetActive(true); }
    void Frames(int n) { Step(n, kDt); }
};

// --- Scale family: the scale animator loops three curves over the scale it woke with; the zero
// scale script empties the scale at wake unless switched off.

TEST_F(AnimatorTest, ScaleAnimatorLoopsItsCurvesOverTheWakingScale) {
    engine::GameObject& go = Sleeping("Pulse");
    // Three different axis values show that the curves multiply the waking scale instead of
    // replacing it: x starts from 2 and z from 4.
    go.transform().set_localScale({2.0f, 1.0f, 4.0f});
    auto& animator = go.AddComponent<ScaleAnimator>();
    animator.target = &go.transform();
    // The y curve is left at its default, and the expected y stays 1 throughout.
    animator.xCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    animator.zCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    Wake(go);
    struct Row {
        int frames;  // more frames
        float x, y, z;
    };
    // u = time / duration; the time goes back to 0 on the frame it passes the duration.
    for (Row row : {Row{1, 2.25f, 1.0f, 3.75f}, Row{3, 3.0f, 1.0f, 3.0f}, Row{4, 4.0f, 1.0f, 2.0f},
                    Row{1, 2.0f, 1.0f, 4.0f}, Row{1, 2.25f, 1.0f, 3.75f}}) {
        Frames(row.frames);
        const engine::Vector3 s = go.transform().localScale();
        EXPECT_NEAR(s.x, row.x, 1e-4f) << "after " << animator.time;
        EXPECT_NEAR(s.y, row.y, 1e-4f);
        EXPECT_NEAR(s.z, row.z, 1e-4f);
    }
}

TEST_F(AnimatorTest, ScaleZeroEmptiesTheScaleAtWakeUnlessOff) {
    struct Row {
        ScaleZero::Mode mode;
        float scale;
    };
    for (Row row : {Row{ScaleZero::Mode::Awake, 0.0f}, Row{ScaleZero::Mode::Off, 1.0f}}) {
        // Each mode gets a fresh object, because the script acts at wake and the mode has to be
        // set before that.
        engine::GameObject& go = Sleeping("Zero");
        go.AddComponent<ScaleZero>().mode = row.mode;
        Wake(go);
        EXPECT_EQ(go.transform().localScale(), engine::Vector3::one() * row.scale);
    }
}

// --- Colour family: the sprite colour loop, the blinking image and the fade layer.

TEST_F(AnimatorTest, ColourLoopRunsOnceAtATimeAndStopsOnEitherEnd) {
    engine::GameObject& go = Sleeping("Icon");
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.color = {1.0f, 1.0f, 1.0f, 1.0f};
    auto& loop = go.AddComponent<SRColorLoopAnimator>();
    loop.targetColor = {1.0f, 0.0f, 0.0f, 1.0f};
    loop.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Wake(go);
    ASSERT_EQ(loop.sr.get(), &sprite) << "its own sprite renderer by default";

    // The target colour differs from the current one, so a stop that wrote an end colour without a
    // running loop would show up here.
    loop.StopAnimation(false);
    EXPECT_EQ(sprite.color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "a stop without a loop changes nothing";

    loop.StartAnimation();
    EXPECT_FLOAT_EQ(sprite.color.g, 1.0f) << "the first step shows the curve's start";
    // Green falls from 1 to 0 along the linear curve, so four frames, or 0.5 s, leave 1 - 0.5 =
    // 0.5.
    Frames(4);
    EXPECT_NEAR(sprite.color.g, 0.5f, 1e-4f);
    loop.StartAnimation();  // ignored while running
    EXPECT_NEAR(sprite.color.g, 0.5f, 1e-4f);
    // Five frames since the start give 1 - 0.625 = 0.375. Had the second start reset the time, one
    // frame would give 0.875 instead.
    Frames(1);
    EXPECT_NEAR(sprite.color.g, 0.375f, 1e-4f) << "the running loop went on";
    // This makes nine frames in all: the eighth reaches the target colour and the ninth wraps to
    // the curve's start.
    Frames(4);
    EXPECT_FLOAT_EQ(sprite.color.g, 1.0f) << "past its duration the loop starts over";

    // The flag picks the end to stop on: false leaves the target colour, true puts back the colour
    // the sprite had before the loop.
    loop.StopAnimation(false);
    EXPECT_EQ(sprite.color, loop.targetColor);
    Frames(3);
    EXPECT_EQ(sprite.color, loop.targetColor) << "stopped";
    loop.StartAnimation();
    // Two frames move the colour away from both ends, so the restored white must come from the
    // stop itself.
    Frames(2);
    loop.StopAnimation(true);
    EXPECT_EQ(sprite.color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(AnimatorTest, BlinkingImageLoopsItsAlphaAndKeepsItsColour) {
    engine::GameObject& go = Sleeping("Blink");
    go.AddComponent<engine::RectTransform>();
    auto& image = go.AddComponent<engine::Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto& blink = go.AddComponent<BlinkingImage>();
    // Falling from 1 to 0 in a second, the alpha is 1 - 0.125 * frames: 0.75 after 2 frames, 0.25
    // after 6 and 0 after 8. The ninth frame starts over at 1.
    blink.curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Wake(go);
    struct Row {
        int frames;
        float alpha;
    };
    for (Row row : {Row{2, 0.75f}, Row{4, 0.25f}, Row{2, 0.0f}, Row{1, 1.0f}, Row{1, 0.875f}}) {
        Frames(row.frames);
        EXPECT_NEAR(image.color.a, row.alpha, 1e-4f) << blink.time;
        // Blue is sampled to show that the blink writes the alpha without touching the colour
        // channels.
        EXPECT_FLOAT_EQ(image.color.b, 0.6f);
    }
}

TEST_F(AnimatorTest, FadeLayerFadesFromTheAlphaItFindsAndHidesWhenClear) {
    engine::GameObject& go = Sleeping("Fade");
    go.AddComponent<engine::RectTransform>();
    auto& group = go.AddComponent<engine::CanvasGroup>();
    auto& fade = go.AddComponent<FadeLayer>();
    fade.canvasGroup = &group;
    Wake(go);
    // The overlay starts hidden and half clear, so the test can see both that the fade activates
    // it and that it begins from the alpha found.
    go.SetActive(false);
    group.alpha = 0.5f;
    // The caller runs the fades as its own routines.
    engine::GameObject& caller = activeScene().CreateGameObject("Caller");
    // ScaleZero serves here only as a script that can run routines. Its Off mode keeps it from
    // emptying the caller's scale.
    auto& runner = caller.AddComponent<ScaleZero>();
    runner.mode = ScaleZero::Mode::Off;

    // The names describe the picture behind the overlay: FadeOut raises the alpha to 1 and covers
    // it, FadeIn lowers the alpha to 0 and uncovers it.
    runner.StartCoroutine(fade.FadeOut(1.0f));
    EXPECT_TRUE(go.activeSelf()) << "a fade out shows the overlay at once";
    // The first step ran inside StartCoroutine and counted a frame time, so three more frames make
    // 4 * 0.125 = 0.5 of the period.
    Frames(3);
    EXPECT_NEAR(group.alpha, 0.5f + 0.5f * 0.5f, 1e-4f) << "from 0.5 over the whole period";
    // The total is now 10 steps, or 1.25 s for a 1 s period, so this also checks that the alpha
    // stops at 1.
    Frames(6);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(go.activeSelf());

    runner.StartCoroutine(fade.FadeIn(0.0f));
    EXPECT_FLOAT_EQ(group.alpha, 0.0f) << "a zero period reaches 0 on its first step";
    EXPECT_TRUE(go.activeSelf());
    Frames(1);
    EXPECT_FALSE(go.activeSelf()) << "and hides the overlay on the next";

    // ForceOverlay works without a routine: it must bring back an overlay that the fade in has
    // just hidden and cleared.
    fade.ForceOverlay();
    EXPECT_TRUE(go.activeSelf());
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

// --- Fill, frame and number family.

TEST_F(AnimatorTest, ImageFillerFillsFromWhereItIsAndUnfillsWithoutItsEvent) {
    engine::GameObject& go = Sleeping("Filler");
    go.AddComponent<engine::RectTransform>();
    auto& image = go.AddComponent<engine::Image>();
    // A start value other than 0 makes the emptying at wake visible.
    image.fillAmount = 0.7f;
    auto& filler = go.AddComponent<ImageFiller>();
    filler.fillImage = &image;
    filler.duration = 1.0f;
    int completed = 0;
    filler.onFillComplete.AddListener([&completed] { ++completed; });
    Wake(go);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f) << "enabling empties it";
    Frames(1);

    filler.StartUnfilling();
    Frames(1);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f);
    EXPECT_EQ(completed, 0) << "unfilling an empty image ends at once, without the event";

    image.fillAmount = 0.5f;
    filler.StartFilling();
    // The starting call takes one step and the two frames take two more: 0.5 + 3 * 0.125 = 0.875.
    Frames(2);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.875f);
    EXPECT_EQ(completed, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(image.fillAmount, 1.0f) << "half filled takes half the duration";
    EXPECT_EQ(completed, 1);
    // Extra frames after the end show that the event fires once per fill and not on each frame
    // that finds the image full.
    Frames(10);
    EXPECT_EQ(completed, 1);

    filler.StartUnfilling();
    // Three steps down from full, counting the one in the call: 1 - 0.375 = 0.625.
    Frames(2);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.625f);
    filler.StartFilling();  // replaces the unfilling
    // The fill resumes from 0.625 and needs three steps. An unfilling still running beside it
    // would pull against it and keep the image from staying full.
    Frames(4);
    EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
    EXPECT_EQ(completed, 2);
}

TEST_F(AnimatorTest, ImageFrameAnimatorStepsEveryFewFramesAndWraps) {
    // The sprites are compared by address only, so empty ones will do.
    engine::Sprite a, b, c;
    engine::GameObject& go = Sleeping("Frames");
    go.AddComponent<engine::RectTransform>();
    auto& image = go.AddComponent<engine::Image>();
    auto& frames = go.AddComponent<ImageFrameAnimator>();
    frames.sprites = {&a, &b, &c};
    frames.changeEveryFrame = 2;
    Wake(go);
    EXPECT_EQ(image.sprite, &a) << "the first sprite at wake";
    std::vector<engine::Sprite*> seen;
    // With a change every 2 frames, the sprite moves on at frames 2, 4 and 6. Frame 6 wraps from
    // the third sprite to the first, and frame 7 shows that it holds there.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        seen.push_back(image.sprite);
    }
    EXPECT_EQ(seen, (std::vector<engine::Sprite*>{&a, &b, &b, &c, &c, &a, &a}));
}

TEST_F(AnimatorTest, MaterialNumberHidesBelowItsThresholdAndShowsTheNumber) {
    engine::GameObject& go = Sleeping("Sign");
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    auto& setter = go.AddComponent<MaterialNumberSetter>();
    setter.initialNumber = 4;
    Wake(go);
    // The number reaches the shader through the renderer's property block under this id, so the
    // test reads it back from there.
    const int id = engine::Shader::PropertyToID("_Number");
    EXPECT_FLOAT_EQ(renderer.propertyBlock().GetFloat(id), 4.0f) << "the initial number at wake";
    struct Row {
        int number;
        bool shown;
    };
    // Hidden and shown rows alternate, so SetNumber must also reactivate the object it switched
    // off itself. The boundary lies between 0 and 1.
    for (Row row : {Row{0, false}, Row{1, true}, Row{-3, false}, Row{12, true}}) {
        setter.SetNumber(row.number);
        EXPECT_EQ(go.activeSelf(), row.shown) << row.number;
        if (row.shown) {
            EXPECT_FLOAT_EQ(renderer.propertyBlock().GetFloat(id), static_cast<float>(row.number));
        }
    }
}

// --- The button press tween: pointer down presses in, up lets go, each at most once per 0.1 s;
// its ease comes from content.

class ButtonTweenTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        // Resolution and event system are reached through static calls and outlive a single test,
        // so both are put into a known state before the canvas is built.
        engine::Screen::SetResolution(540, 960);
        engine::EventSystem::Reset();
        engine::GameObject& canvas = activeScene().CreateGameObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        go = &Sleeping("Press", &canvas.transform());
        go->AddComponent<engine::RectTransform>().sizeDelta = {200, 100};
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        tween = &go->AddComponent<ButtonAnimationTween>();
        // A linear ease makes the scale proportional to the elapsed time, so the expected values
        // can be worked out by hand. It replaces the default sine ease.
        tween->ease = engine::Ease::Linear;
        Wake(*go);
    }
    void TearDown() override {
        // Puts back the resolution that other tests may rely on, since the setting does not go
        // away with the scene.
        engine::Screen::SetResolution(1080, 1920);
        AnimatorTest::TearDown();
    }
    // Pointer events take a position, not an object, so the tests press at the middle of the
    // button's rectangle.
    engine::Vector2 Centre() const { return go->GetComponent<engine::RectTransform>()->WorldRect().center(); }
    float Scale() const { return go->transform().localScale().x; }

    engine::GameObject* go = nullptr;
    ButtonAnimationTween* tween = nullptr;
};

// A second down (or up) within 0.1 s of the first is dropped: a restarted tween would leave the
// scale short of its end at the first tween's end time.
TEST_F(ButtonTweenTest, DownPressesInAndUpLetsGoAtMostOncePerTenthOfASecond) {
    tween->duration = 0.2f;
    engine::EventSystem::PointerDown(Centre());
    // 0.05 s of 0.2 s is a quarter: 1 - 0.05 * 0.25 = 0.9875.
    Step(1, 0.05f);
    EXPECT_NEAR(Scale(), 0.9875f, 1e-4f) << "a quarter of the way to 0.95, linear";
    // This comes 0.05 s after the first press and is dropped. A restart from the current scale
    // would have only 0.15 s of its 0.2 s by the next check, leaving about 0.959 instead of 0.95.
    engine::EventSystem::PointerDown(Centre());
    Step(3, 0.05f);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f);

    engine::EventSystem::PointerUp(Centre());
    Step(1, 0.05f);
    engine::EventSystem::PointerUp(Centre());
    Step(3, 0.05f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);

    // The previous accepted press was 0.4 s ago, well outside the 0.1 s window.
    engine::EventSystem::PointerDown(Centre());
    Step(4, 0.05f);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f) << "a later press counts again";
}

TEST_F(ButtonTweenTest, TheEaseIsReadFromContentByItsValue) {
    zx::test::TempContent content;
    // The ease is authored as the number of its enum value, and 27 must come back as OutBack.
    content.Write("scenes/Tween.json", R"({"objects": [{"name": "B", "components": [
        {"type": "ButtonAnimationTween", "duration": 0.3, "ease": 27}]}]})");
    engine::Scene scene("Tween", -1, false);
    engine::Content::BuildScene(scene, "Tween");
    auto* read = scene.roots()[0]->GetComponent<ButtonAnimationTween>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ease, engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(read->duration, 0.3f);
    EXPECT_EQ(ButtonAnimationTween().ease, engine::Ease::InSine) << "sine ease-in unless authored";

    // Numbers that fail to name an ease and an ease given by its name are both refused with an
    // error, so bad content cannot quietly fall back to the default. The file is rewritten for
    // each value and read into a new scene.
    for (const char* bad : {"99", "100", "\"OutBack\""}) {
        content.Write("scenes/Bad.json", std::string(R"({"objects": [{"components": [{"type": "ButtonAnimationTween", "ease": )") +
                                             bad + "}]}]}");
        engine::Scene probe("Bad", -1, false);
        EXPECT_THROW(engine::Content::BuildScene(probe, "Bad"), engine::ContentError) << bad;
    }
}

// --- Animation relays: the relayer turns the broadcaster's events into the first matching entry's
// scene event; the player plays a state at once or after its delay.

TEST_F(AnimatorTest, TheRelayerRunsOnlyTheFirstEntryOfAName) {
    engine::GameObject& go = Sleeping("Model");
    auto& broadcaster = go.AddComponent<AnimationEventBroadcaster>();
    auto& relayer = go.AddComponent<AnimationEventRelayer>();
    // The lists get their full size before any listener is added, so no entry moves afterwards.
    // Names and integers are kept in separate lists.
    relayer.events.resize(3);
    relayer.events[0].eventName = "step";
    relayer.events[1].eventName = "hit";
    relayer.events[2].eventName = "hit";
    relayer.eventsInt.resize(2);
    relayer.eventsInt[0].eventInt = 7;
    relayer.eventsInt[1].eventInt = 7;
    std::vector<std::string> ran;
    // Each listener keeps its own copy of the label, as it runs after this call has returned, but
    // shares the one record so that the order across entries can be checked.
    auto note = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    relayer.events[0].sceneEvent.AddListener(note("step"));
    relayer.events[1].sceneEvent.AddListener(note("hit#1"));
    relayer.events[2].sceneEvent.AddListener(note("hit#2"));
    relayer.eventsInt[0].sceneEvent.AddListener(note("7#1"));
    relayer.eventsInt[1].sceneEvent.AddListener(note("7#2"));
    Wake(go);

    broadcaster.TriggerEvent("hit");
    broadcaster.TriggerEvent("Hit");  // names match exactly
    broadcaster.TriggerEventInt(7);
    // No entry has the number 8, so nothing runs and nothing is recorded.
    broadcaster.TriggerEventInt(8);
    broadcaster.TriggerEvent("step");
    EXPECT_EQ(ran, (std::vector<std::string>{"hit#1", "7#1", "step"}));

    // Without subscribers an event does nothing.
    broadcaster.ClearEvents();
    broadcaster.TriggerEvent("hit");
    EXPECT_EQ(ran.size(), 3u);
}

class AnimationPlayerTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        // A long clip keeps the normalised time almost still over a few frames: one frame of 0.125
        // s moves it by only 0.0125.
        clip.length = 10.0f;
        engine::AnimatorControllerLayer base;
        base.name = "Base";
        for (const char* name : {"idle", "wave"}) {
            engine::AnimatorState state;
            state.name = name;
            // States and animator hold pointers to the clip and the controller, so both are
            // fixture members that outlive the objects using them.
            state.motion = &clip;
            base.states.push_back(state);
        }
        controller.layers = {base};
        // Called once the layers are in place and before the animator receives the controller.
        controller.OnLoaded();
        go = &Sleeping("Model");
        animator = &go->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = &controller;
        player = &go->AddComponent<AnimationPlayer>();
        player->animationName = "wave";
        Wake(*go);
    }
    bool Waving() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("wave"); }

    engine::AnimationClip clip;
    engine::AnimatorController controller;
    engine::GameObject* go = nullptr;
    engine::Animator* animator = nullptr;
    AnimationPlayer* player = nullptr;
};

TEST_F(AnimationPlayerTest, ANegativeDelayPlaysAtOnceAZeroDelayOnTheNextFrame) {
    ASSERT_FALSE(Waving());
    player->PlayAnyAnimation();
    EXPECT_TRUE(Waving()) << "delay -1";

    // Going back to idle first makes sure that the next check sees the second play and not what is
    // left of the first.
    animator->Play("idle", 0);
    player->delay = 0.0f;
    player->PlayAnyAnimation();
    EXPECT_FALSE(Waving());
    Frames(1);
    EXPECT_TRUE(Waving()) << "delay 0 waits one frame";
}

TEST_F(AnimationPlayerTest, TwoCallsWithinTheDelayPlayTwice) {
    player->delay = 0.5f;
    player->normalizedTime = 0.5f;
    // The first call falls due at 0.5 s. The second, made at 0.25 s, falls due at 0.75 s, and
    // neither cancels the other.
    player->PlaySpecificAnimation();
    Frames(2);
    player->PlaySpecificAnimation();
    Frames(1);
    EXPECT_FALSE(Waving()) << "0.375 s";
    Frames(2);
    EXPECT_TRUE(Waving());
    // Two frames are 0.25 s, or 0.025 of the clip, which stays within the tolerance of 0.03.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.03f)
        << "played at its normalised time, two frames of a 10 s clip ago at most";
    // Idle is restored at 0.625 s, after the first play and before the second, so waving at 1 s
    // can come only from the second call.
    animator->Play("idle", 0);
    Frames(3);
    EXPECT_TRUE(Waving()) << "the second call played it again";
}

// --- The information bubble follows its target, hides after 3 s, and stays put when the target
// goes; a hide while it grows stops the following only.

class InfoBubbleTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        go = &Sleeping("Bubble");
        go->AddComponent<engine::RectTransform>();
        bounce = &go->AddComponent<ScaleBounceAnimation>();
        // Without the automatic start, the bubble stays at zero scale until ShowUI makes it grow.
        bounce->isAutoStart = false;
        bounce->duration = 0.4f;
        bubble = &go->AddComponent<InfoBubblePanel>();
        bubble->scaleBounceAnimation = bounce;
        engine::GameObject& label = activeScene().CreateGameObject("Label", &go->transform());
        bubble->text = &label.AddComponent<engine::Text>();
        Wake(*go);
        target = &activeScene().CreateGameObject("Target");
        engine::GameObject& cam = activeScene().CreateGameObject("Camera");
        cam.set_tag("MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
    }
    // Expected positions go through the scene's main camera, so they can be compared exactly with
    // where the bubble was placed.
    engine::Vector3 ScreenOf(engine::Vector3 p) const { return camera->WorldToScreenPoint(p); }

    engine::GameObject* go = nullptr;
    engine::GameObject* target = nullptr;
    engine::Camera* camera = nullptr;
    ScaleBounceAnimation* bounce = nullptr;
    InfoBubblePanel* bubble = nullptr;
};

TEST_F(InfoBubbleTest, ItFollowsItsTargetThenShrinksAwayAndStaysWhereAGoneTargetLeftIt) {
    EXPECT_EQ(go->transform().localScale(), engine::Vector3::zero()) << "invisible until shown";
    bubble->ShowUI(nullptr, "12kg", {1, 0, 0, 1}, &target->transform());
    EXPECT_EQ(bubble->text->text, "12kg");
    // The target moves after the show, so a bubble that read its position only once would fail the
    // next check.
    target->transform().set_position({1.0f, 0.0f, 2.0f});
    // Five frames are 0.625 s, longer than the growth of 0.4 s.
    Frames(5);
    EXPECT_EQ(go->transform().position(), ScreenOf({1.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(bounce->IsMaximized());
    // 22 frames have run, and with the step taken at the show the count is 23 * 0.125 = 2.875 s.
    // Two more frames bring it to 3.125 s, past the limit.
    Frames(17);
    EXPECT_TRUE(bounce->IsMaximized()) << "2.875 s";
    Frames(2);
    EXPECT_FALSE(bounce->IsMaximized()) << "3 s: it shrinks";
    Frames(5);
    EXPECT_TRUE(bounce->IsMinimized());

    // A new bubble whose target is destroyed stays where it was, at its size.
    bubble->ShowUI(nullptr, "MAX CAPACITY", {1, 1, 0, 1}, &target->transform());
    Frames(5);
    const engine::Vector3 last = go->transform().position();
    DestroyImmediate(*target);
    // 40 frames are 5 s, so a hide timer that went on without the target would have shrunk the
    // bubble by now.
    Frames(40);
    EXPECT_EQ(go->transform().position(), last);
    EXPECT_TRUE(bounce->IsMaximized()) << "no hide without the target's 3 s";
}

TEST_F(InfoBubbleTest, AHideWhileGrowingStopsTheFollowingButNotTheGrowth) {
    bubble->ShowUI(nullptr, "12kg", {1, 0, 0, 1}, &target->transform());
    // One frame is well short of the 0.4 s growth, so the hide arrives while the bubble is still
    // growing.
    Frames(1);
    bubble->HideUI();
    // Moving the target after the hide separates the two positions: a bubble still following would
    // land on the new one within the next frames.
    target->transform().set_position({3.0f, 0.0f, 0.0f});
    Frames(6);
    EXPECT_TRUE(bounce->IsMaximized());
    EXPECT_NE(go->transform().position(), ScreenOf({3.0f, 0.0f, 0.0f})) << "it no longer follows";
}

}  // namespace
}  // namespace game
