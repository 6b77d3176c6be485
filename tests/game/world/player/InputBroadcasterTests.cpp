/*
 * Follows pointer input from the bindings to the game bus. The first two tests query a bare
 * VantorInput for its map, actions, bindings and masks. The fixture tests queue pointer events
 * with PointerDriver, let Step run the frames that deliver them, and then compare the log of bus
 * events. Most comparisons cover the whole sequence, so an extra, missing or reordered
 * notification fails as surely as a wrong value. The input system keeps its state between steps: a
 * position action already under way notifies once per change instead of twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/VantorInput.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

TEST(VantorInputTest, CarriesThePlayerMapWithItsTwoPointerActions) {
    VantorInput input;
    engine::InputActionMap* map = input.Player().Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name(), "Player");
    EXPECT_EQ(map->id(), "25d90b29-c570-48a5-b0ef-371fdf9655b9");
    ASSERT_NE(input.Player().Tap(), nullptr);
    EXPECT_EQ(input.Player().Tap()->type(), engine::InputActionType::Button);
    EXPECT_EQ(input.Player().Tap()->id(), "0cfd74a6-0363-43ad-9011-c4deab20c8d8");
    EXPECT_EQ(input.Player().TapPos()->type(), engine::InputActionType::Value);
    EXPECT_EQ(input.Player().TapPos()->id(), "8e7de8e9-4534-45a3-9a4e-53517b2587d8");
    ASSERT_EQ(input.bindings().size(), 2u);
    EXPECT_EQ(input.bindings()[0].path, "<Pointer>/press");
    EXPECT_EQ(input.bindings()[0].action, "Tap");
    EXPECT_EQ(input.bindings()[1].path, "<Pointer>/position");
    EXPECT_EQ(input.bindings()[1].action, "TapPos");
    EXPECT_EQ(input.actions().size(), 2u);
    EXPECT_TRUE(input.Contains(input.Player().TapPos()));
    EXPECT_EQ(input.FindAction("Player/TapPos"), input.Player().TapPos());
    EXPECT_EQ(input.FindAction("0cfd74a6-0363-43ad-9011-c4deab20c8d8"), input.Player().Tap());
    // With the second argument true, a name that matches no action throws instead of giving back
    // null.
    EXPECT_THROW(input.FindAction("Jump", true), std::invalid_argument);
}

TEST(VantorInputTest, PassesTheBindingMaskDevicesSchemesAndBindingSearchToItsAsset) {
    VantorInput input;
    EXPECT_TRUE(input.controlSchemes().empty());
    EXPECT_FALSE(input.bindingMask().has_value());
    EXPECT_FALSE(input.devices().has_value());

    engine::InputAction* action = nullptr;
    // The result is the binding's index within its own action, not within the map: the position
    // binding is bindings()[1] above, yet it is found at 0. The action itself comes back through
    // the second argument.
    EXPECT_EQ(input.FindBinding(engine::InputBinding{"", "", "<Pointer>/position", "", ""}, action), 0);
    EXPECT_EQ(action, input.Player().TapPos());
    EXPECT_EQ(input.FindBinding(engine::InputBinding{"", "d7c084e9-8810-4fb2-86d4-ec8744c61699", "", "", ""}, action), 0);
    EXPECT_EQ(action, input.Player().Tap());
    // The shipped bindings belong to no group.
    EXPECT_EQ(input.FindBinding(engine::InputBinding::MaskByGroup("Touch"), action), -1);
    // A failed search also clears the out argument, which still held Tap from the search before.
    EXPECT_EQ(action, nullptr);

    // Set on the wrapper and read back from the asset, which shows that the wrapper keeps no mask
    // of its own. Under the "Touch" mask the ungrouped press binding drops out of use, and
    // clearing the mask brings it back.
    input.set_bindingMask(engine::InputBinding::MaskByGroup("Touch"));
    EXPECT_EQ(input.asset()->bindingMask()->groups, "Touch");
    EXPECT_FALSE(input.Player().Tap()->IsBindingInUse(0));
    input.set_bindingMask(std::nullopt);
    EXPECT_TRUE(input.Player().Tap()->IsBindingInUse(0));
    input.set_devices(std::vector<engine::InputDevice*>{&engine::InputDevice::pointer()});
    ASSERT_TRUE(input.asset()->devices().has_value());
    EXPECT_EQ(input.devices()->front(), &engine::InputDevice::pointer());
    EXPECT_TRUE(input.Player().TapPos()->IsBindingInUse(0));
}

// Logs each callback in order. A tap is told apart by phase: "tap+" for started, "tap-" for
// canceled, "tap" for what remains. Positions carry no phase, so a start followed by a value shows
// as two equal "pos" entries.
struct Receiver : VantorInput::IPlayerActions {
    std::vector<std::string> log;
    void OnTap(const VantorInput::CallbackContext& c) override { log.push_back(c.started() ? "tap+" : c.canceled() ? "tap-" : "tap"); }
    void OnTapPos(const VantorInput::CallbackContext&) override { log.push_back("pos"); }
};

class InputBroadcasterTest : public PlayerWorld {
protected:
    void SetUp() override {
        // The base has to run first, since the subscriptions below need its bus.
        PlayerWorld::SetUp();
        bus->OnInputTap += [this] { log.push_back("press"); };
        bus->OnInputQuickTap += [this] { log.push_back("quick"); };
        // The pad system owns these two; a second handler only listens.
        bus->OnInputReleaseTap += [this] { log.push_back("release"); };
        bus->OnInputTapPos += [this](engine::Vector2 p) {
            // Coordinates are cut to whole numbers so that an entry compares as plain text, such
            // as "pos 100,200". Positions used with this log should therefore be whole pixels.
            log.push_back("pos " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
        };
    }
    std::vector<std::string> log;
};

TEST_F(InputBroadcasterTest, RegisteringAReceiverTwiceSubscribesItOnce) {
    Receiver r;
    VantorInput& input = *broadcaster->input;
    input.Player().AddCallbacks(&r);
    input.Player().AddCallbacks(&r);
    // A null receiver is accepted and changes nothing.
    input.Player().AddCallbacks(nullptr);
    engine::PointerDriver::Press({10, 20});
    Step(1, kStep);
    // One press starts and performs Tap, then does the same for TapPos, which gives four entries.
    // A second subscription would double each of them.
    EXPECT_EQ(r.log, (std::vector<std::string>{"tap+", "tap", "pos", "pos"}));

    r.log.clear();
    input.Player().RemoveCallbacks(&r);
    engine::PointerDriver::Release();
    Step(1, kStep);
    EXPECT_TRUE(r.log.empty());

    // SetCallbacks drops every receiver, the broadcaster too, before registering the new one.
    input.Player().SetCallbacks(&r);
    // The first press and release went through the broadcaster and filled this log. Emptying it
    // here lets the later check show that the broadcaster no longer hears anything.
    log.clear();
    engine::PointerDriver::Press({30, 40});
    Step(1, kStep);
    // The position action is already under way since the first press: one notification.
    EXPECT_EQ(r.log, (std::vector<std::string>{"tap+", "tap", "pos"}));
    EXPECT_TRUE(log.empty());
    // The receiver is a local that dies before the fixture is torn down, so it must be
    // unregistered while it still exists.
    input.Player().RemoveCallbacks(&r);
}

// Switched off with a press under way, the broadcaster tells of the release; destroyed with it
// (the game being torn down for a reload) it tells no one, since the records that would hear it
// may already be gone.
TEST_F(InputBroadcasterTest, APressUnderWayIsReleasedWhenSwitchedOffButNotWhenDestroyed) {
    engine::PointerDriver::Press({100, 200});
    Step(1, kStep);
    broadcaster->gameObject().SetActive(false);
    // Searched for, not compared as a whole, because the press and its position are already in the
    // log.
    EXPECT_NE(std::find(log.begin(), log.end(), "release"), log.end());
    // Lets the pointer go while the broadcaster is off, so that the next press is a fresh one and
    // not a continuation.
    engine::PointerDriver::Release();
    Step(1, kStep);

    broadcaster->gameObject().SetActive(true);
    engine::PointerDriver::Press({100, 200});
    Step(1, kStep);
    // Cleared after the press has been delivered, so whatever appears next can only come from the
    // destruction.
    log.clear();
    engine::DestroyImmediate(broadcaster->gameObject());
    // The message is evaluated only when the check fails, and then the log has a first entry to
    // show.
    EXPECT_TRUE(log.empty()) << log.front();
    engine::PointerDriver::Release();
    Step(1, kStep);
    EXPECT_TRUE(log.empty());
}

TEST_F(InputBroadcasterTest, PositionsReachTheBusOnlyWhilePressed) {
    engine::PointerDriver::Move({5, 5});
    Step(1, kStep);
    EXPECT_TRUE(log.empty()) << "a position before any press";

    engine::PointerDriver::Press({100, 200});
    engine::PointerDriver::Move({120, 210});
    Step(1, kStep);
    // The release and the move after it are delivered in the same step. They are handled in the
    // order queued, so (300,300) comes too late to reach the bus.
    engine::PointerDriver::Release();
    engine::PointerDriver::Move({300, 300});
    Step(1, kStep);
    // The position action was already under way, so the press brings one position, not two.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "pos 100,200", "pos 120,210", "release", "quick"}));
}

TEST_F(InputBroadcasterTest, AQuickTapIsAReleaseWithinThreeTenthsOfASecond) {
    struct Case {
        int framesHeld;
        bool quick;
    };
    // Frames of 0.02 s between the press and the release: 0.28 s and 0.32 s.
    engine::PointerDriver::Move({0, 1});  // sets the position action going: one position per press
    Step(1, kStep);
    int x = 0;
    for (const Case c : {Case{14, true}, Case{16, false}}) {
        SCOPED_TRACE(c.framesHeld);
        log.clear();
        // Each run presses at a new place, (10,1) and then (20,1), so a position left over from
        // the first run can't pass for the second.
        x += 10;
        engine::PointerDriver::Press({static_cast<float>(x), 1});
        Step(1, kStep);
        // The step that delivers the press counts as the first held frame, so 14 frames are 1 + 13
        // steps before the release is queued.
        Step(c.framesHeld - 1, kStep);
        engine::PointerDriver::Release();
        Step(1, kStep);
        const std::string pos = "pos " + std::to_string(x) + ",1";
        std::vector<std::string> want{"press", pos, "release"};
        // The quick tap comes in addition to the release and after it, never in its place.
        if (c.quick) want.push_back("quick");
        EXPECT_EQ(log, want);
    }
}

}  // namespace
}  // namespace game::test
