/*
 * Checks the floating pad from touch to vector: where it appears, how far the knob follows the
 * finger and how it hides again. Pointer calls are queued up for the next stepped frame, after
 * which the tests read the canvas, the transforms and the notices counted by the fixture. Hiding
 * takes several frames, so the record's isShowing flag and the canvas's enabled state can differ
 * for a while.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "game/framework/GameEvent.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

// Counts the pad's show and hide notices and collects the vectors it sends, so a test can check
// how often something was reported as well as its value.
class VirtualPadTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Subscribed after the base SetUp, which creates the bus and sets up the pad, so the
        // counts cover just what the test itself does.
        bus->OnVirtualPadShowed += [this] { shown++; };
        bus->OnVirtualPadHidden += [this] { hidden++; };
        bus->OnVirtualPadPos += [this](engine::Vector2 v) { vectors.push_back(v); };
    }
    // Needs a pad record to have been set up; it follows the system's pointer without a check.
    VirtualPadComponent& Pad() const { return *padSystem->component; }
    engine::Vector3 KnobLocal() const { return knob->transform().localPosition(); }

    int shown = 0;
    int hidden = 0;
    std::vector<engine::Vector2> vectors;
};

TEST_F(VirtualPadTest, TheFirstPadRecordIsTakenAndStartsHidden) {
    EXPECT_NE(padSystem->component, nullptr);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(Pad().isShowing);

    VirtualPadComponent* first = padSystem->component;
    engine::GameObject& other = scene->CreateGameObject("OtherPad");
    auto& holder = other.AddComponent<EntityComponent>();
    holder.components.emplace_back(std::make_unique<VirtualPadComponent>());
    // A second record does not replace the first, so the pad in use stays the same when another
    // one enters play.
    bus->OnInitializeEntity(holder.ToEntity());
    EXPECT_EQ(padSystem->component, first);
}

TEST_F(VirtualPadTest, ADragShowsThePadAtTheTouchAndClampsTheKnobToTheRim) {
    engine::PointerDriver::Press({400, 300});
    Step(1, kStep);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(Pad().isShowing);
    EXPECT_FLOAT_EQ(panel->transform().position().x, 400.0f);
    EXPECT_FLOAT_EQ(panel->transform().position().y, 300.0f);
    EXPECT_EQ(KnobLocal(), engine::Vector3::zero());

    struct Case {
        engine::Vector2 finger;
        engine::Vector2 knob;
        engine::Vector2 vector;
    };
    // The radius is half the panel's width, 100 pixels.
    const Case cases[] = {
        {{400, 360}, {0, 60}, {0, 0.6f}},
        {{400, 300}, {0, 0}, {0, 0}},
        {{700, 300}, {100, 0}, {1, 0}},
        {{100, 0}, {-70.710678f, -70.710678f}, {-0.70710678f, -0.70710678f}},
    };
    // The order of the cases matters: the finger rests at (400, 300) after the press, so starting
    // with that point would be no change and send no vector. In the last case the offset is (-300,
    // -300), about 424 pixels long; cut to 100 it becomes (-70.7, -70.7), and divided by the
    // radius (-0.707, -0.707). Returning to the centre still sends a vector, the zero one.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << "," << c.finger.y);
        vectors.clear();
        engine::PointerDriver::Move(c.finger);
        Step(1, kStep);
        ASSERT_EQ(vectors.size(), 1u);
        EXPECT_NEAR(KnobLocal().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(KnobLocal().y, c.knob.y, 1e-3f);
        EXPECT_NEAR(vectors[0].x, c.vector.x, 1e-5f);
        EXPECT_NEAR(vectors[0].y, c.vector.y, 1e-5f);
        EXPECT_FLOAT_EQ(panel->transform().position().x, 400.0f) << "the base stays where the finger landed";
    }
    // Moving the finger does not count as showing the pad again.
    EXPECT_EQ(shown, 1);
}

TEST_F(VirtualPadTest, TheHideAnimationRunsBeforeTheCanvasGoesAndATouchDuringItShowsAgain) {
    engine::PointerDriver::Press({200, 200});
    // 0.2 s is enough for the show animation to finish.
    Step(10, kStep);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f) << "the show curve holds its end value";

    engine::PointerDriver::Release();
    Step(1, kStep);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Pad().isShowing);
    EXPECT_TRUE(canvas->enabled()) << "visible while it shrinks";
    // Three frames after the release the panel has begun to shrink but is not gone, so the next
    // press falls into the running hide.
    Step(2, kStep);
    EXPECT_LT(panel->transform().localScale().x, 1.0f);

    engine::PointerDriver::Press({500, 100});
    Step(1, kStep);
    EXPECT_EQ(shown, 2);
    EXPECT_FLOAT_EQ(panel->transform().position().x, 500.0f);
    // 0.4 s reaches past the point where the first hide would have ended, so a hide left running
    // would have switched the canvas off by now.
    Step(20, kStep);
    EXPECT_TRUE(canvas->enabled()) << "the cancelled hide never disables the canvas";
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);

    engine::PointerDriver::Release();
    Step(20, kStep);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.0f);
}

TEST_F(VirtualPadTest, AReleaseWithoutAnyPositionStillHidesThePad) {
    // The notices are raised on the bus directly, because a press through PointerDriver would also
    // bring a position. The pad needs that position to show, but not to report that it is hidden.
    bus->OnInputTap();
    bus->OnInputReleaseTap();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
}

// Leaves out the pad's record and canvas, so the pad system runs with no component to work on.
class VirtualPadWithoutRecordTest : public PlayerWorld {
protected:
    void SetUp() override { Build({.withPad = false}); }
};

TEST_F(VirtualPadWithoutRecordTest, PointerInputBeforeThePadIsSetUpIsIgnored) {
    // One counter serves both notices, since neither may be sent.
    int notices = 0;
    bus->OnVirtualPadShowed += [&] { notices++; };
    bus->OnVirtualPadHidden += [&] { notices++; };
    engine::PointerDriver::Press({10, 10});
    Step(1, kStep);
    engine::PointerDriver::Release();
    Step(1, kStep);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(padSystem->component, nullptr);
}

}  // namespace
}  // namespace game::test
