/*
 * Checks the path from raw pointer samples to action notifications. Action assets are read from
 * JSON, their handlers write to a text log, and samples come either from PointerDriver calls or
 * from a replayed touch script; queued samples reach the actions when Runtime::Frame runs. Log
 * entries carry the frame number, so the tests pin down the timing as well as the order and the
 * values. Binding masks and device lists narrow which bindings are heard, and malformed asset and
 * script texts must be refused with an exception.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// The actions file of the game's touch input: a press and a position on the generic pointer.
constexpr const char* kPlayerActions = R"({
    "name": "VantorInput",
    "maps": [{
        "name": "Player", "id": "25d90b29-c570-48a5-b0ef-371fdf9655b9",
        "actions": [
            {"name": "Tap", "type": "Button", "id": "0cfd74a6-0363-43ad-9011-c4deab20c8d8",
             "expectedControlType": "Button", "processors": "", "interactions": ""},
            {"name": "TapPos", "type": "Value", "id": "8e7de8e9-4534-45a3-9a4e-53517b2587d8",
             "expectedControlType": "Vector2", "processors": "", "interactions": ""}
        ],
        "bindings": [
            {"name": "", "id": "d7c084e9-8810-4fb2-86d4-ec8744c61699", "path": "<Pointer>/press",
             "interactions": "", "processors": "", "groups": "", "action": "Tap",
             "isComposite": false, "isPartOfComposite": false},
            {"name": "", "id": "94f13cd2-8c0f-4077-8b7d-c9aba34ed34a", "path": "<Pointer>/position",
             "interactions": "", "processors": "", "groups": "", "action": "TapPos",
             "isComposite": false, "isPartOfComposite": false}
        ]
    }],
    "controlSchemes": []
})";

using Log = std::vector<std::string>;

// Records "<frame> <action>.<phase> <x>,<y>" for every notification of the Player actions.
class PlayerInput {
public:
    // The handlers capture this, so the object has to stay where it was built; a moved one would
    // still log through the old address. Nothing is heard until the test enables the map or an
    // action.
    explicit PlayerInput(const char* actionsJson = kPlayerActions) : asset(InputActionAsset::FromJson(actionsJson)) {
        map = asset->FindActionMap("Player", true);
        // Passing true makes a missing map or action throw, so neither pointer needs a null check
        // here.
        for (const char* name : {"Tap", "TapPos"}) {
            InputAction* a = map->FindAction(name, true);
            a->started += [this](const InputAction::CallbackContext& c) { Note(c, "started"); };
            a->performed += [this](const InputAction::CallbackContext& c) { Note(c, "performed"); };
            a->canceled += [this](const InputAction::CallbackContext& c) { Note(c, "canceled"); };
        }
    }
    std::unique_ptr<InputActionAsset> asset;
    // Borrowed from the asset, and valid only as long as the asset lives.
    InputActionMap* map = nullptr;
    Log log;

private:
    void Note(const InputAction::CallbackContext& c, const char* phase) {
        // Both actions are read as a Vector2, which keeps one log format: a held button reads as
        // 1,0 and a canceled action as 0,0.
        Vector2 v = c.ReadValue<Vector2>();
        // The casts drop fractions, so the tests use whole coordinates. The frame number is the
        // count at the time of the call: notifications inside the first Frame say 0, and those
        // raised between the first and second say 1.
        log.push_back(std::to_string(Time::frameCount()) + " " + c.action->name() + "." + phase + " " +
                      std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)));
    }
};

class Input : public ::testing::Test {
protected:
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) runtime.Frame(1.0f / 60.0f);
    }
    // Empties the log while returning it, so each expectation sees only what was notified since
    // the previous Take.
    Log Take() { return std::exchange(input.log, {}); }
    // Declared before the actions, so the runtime is built first and destroyed last.
    Runtime runtime;
    PlayerInput input;
};

TEST_F(Input, ActionsFileGivesThePlayerMapWithTapAndTapPos) {
    EXPECT_EQ(input.asset->name(), "VantorInput");
    // A lookup accepts "Map/Action", a bare action name or an id; the id below must lead to the
    // same object as the name.
    InputAction* tap = input.asset->FindAction("Player/Tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->type(), InputActionType::Button);
    EXPECT_EQ(tap->bindingPaths(), std::vector<std::string>{"<Pointer>/press"});
    EXPECT_EQ(input.map->FindAction("8e7de8e9-4534-45a3-9a4e-53517b2587d8"), input.asset->FindAction("TapPos"));
    EXPECT_EQ(input.map->bindings().size(), 2u);
    EXPECT_EQ(input.map->bindings()[1].action, "TapPos");
    // A missing name gives null by default and throws only when the caller passes true.
    EXPECT_EQ(input.asset->FindAction("Jump"), nullptr);
    EXPECT_THROW(input.asset->FindAction("Jump", true), std::invalid_argument);
    EXPECT_THROW(input.asset->FindActionMap("UI", true), std::invalid_argument);
    // An action type that is not recognised fails the whole load instead of falling back to a
    // default. Text that is not complete JSON throws the same exception type.
    EXPECT_THROW(InputActionAsset::FromJson(R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Axis"}]}]})"),
                 std::invalid_argument);
    EXPECT_THROW(InputActionAsset::FromJson("[1, 2"), std::invalid_argument);
}

TEST_F(Input, PressDragAndReleaseNotifyInPressThenPositionOrder) {
    input.map->Enable();
    // One press carries both the button and the position, so a single sample feeds two actions.
    PointerDriver::Press({100, 200});
    Frame();
    // An action's first actuation raises started and then performed.
    EXPECT_EQ(Take(), (Log{"0 Tap.started 1,0", "0 Tap.performed 1,0", "0 TapPos.started 100,200",
                           "0 TapPos.performed 100,200"}));
    // Two moves in one frame are both delivered, in order, and not merged into the last one.
    // TapPos is already started, so they raise performed alone.
    PointerDriver::Move({120, 180});
    PointerDriver::Move({140, 160});
    Frame();
    EXPECT_EQ(Take(), (Log{"1 TapPos.performed 120,180", "1 TapPos.performed 140,160"}));
    // The button is still held and the position unchanged, yet a frame without new samples
    // notifies nothing.
    Frame();
    EXPECT_TRUE(Take().empty());
    PointerDriver::Release();
    Frame();
    // Only the button is canceled. The position has no released state: TapPos stays started and
    // the last point remains readable.
    EXPECT_EQ(Take(), (Log{"3 Tap.canceled 0,0"}));
    EXPECT_EQ(InputSystem::Current().pointerPosition(), Vector2(140, 160));
    EXPECT_FALSE(InputSystem::Current().pointerPressed());
}

TEST_F(Input, DisabledActionsHearNothingAndDisablingCancelsAPress) {
    // The system tracks this press although no action hears it, so the pointer is already down
    // when the map is enabled below.
    PointerDriver::Press({10, 10});
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(input.map->enabled());

    input.map->Enable();
    EXPECT_TRUE(input.map->enabled());
    // The pointer has to go up before it can go down again. That release is silent because Tap
    // never started.
    PointerDriver::Release();
    PointerDriver::Press({20, 20});
    Frame();
    EXPECT_EQ(Take(), (Log{"1 Tap.started 1,0", "1 Tap.performed 1,0", "1 TapPos.started 20,20",
                           "1 TapPos.performed 20,20"}));
    input.map->Disable();
    // Disabling notifies at once, without waiting for a frame. Two frames have run by now, so the
    // entries carry the number 2.
    EXPECT_EQ(Take(), (Log{"2 Tap.canceled 0,0", "2 TapPos.canceled 0,0"}));
    EXPECT_EQ(input.map->FindAction("Tap")->phase(), InputActionPhase::Disabled);
    PointerDriver::Move({30, 30});
    Frame();
    EXPECT_TRUE(Take().empty());

    // Only the press action enabled: the position moves without notifications.
    input.map->FindAction("Tap")->Enable();
    PointerDriver::Release();
    PointerDriver::Press({40, 40});
    Frame();
    // The release and the press fall in the same frame; Tap was waiting, so only the press is
    // logged.
    EXPECT_EQ(Take(), (Log{"3 Tap.started 1,0", "3 Tap.performed 1,0"}));
}

TEST_F(Input, AHandlerDisablingAnotherActionStopsItsNotifications) {
    input.map->Enable();
    InputAction* pos = input.map->FindAction("TapPos");
    // Tap is served before TapPos within the same sample, so this handler runs while the position
    // notification is still to come. The system must check the action's state at the moment of
    // delivery; a list of receivers fixed beforehand would still call TapPos.
    input.map->FindAction("Tap")->started += [pos](const InputAction::CallbackContext&) { pos->Disable(); };
    PointerDriver::Press({5, 5});
    Frame();
    // There is no TapPos.canceled either, since TapPos had not started when it was disabled.
    EXPECT_EQ(Take(), (Log{"0 Tap.started 1,0", "0 Tap.performed 1,0"}));
}

// The same two actions with binding groups: the press only for touch, the position for both,
// and a mouse button (a control the engine does not read) for the press under the mouse scheme.
constexpr const char* kSchemeActions = R"({
    "name": "Schemes",
    "maps": [{
        "name": "Player",
        "actions": [{"name": "Tap", "type": "Button"}, {"name": "TapPos", "type": "Value"}],
        "bindings": [
            {"id": "b0", "path": "<Pointer>/press", "action": "Tap", "groups": "Touch"},
            {"id": "b1", "path": "<Pointer>/position", "action": "TapPos", "groups": "Touch;Mouse"},
            {"id": "b2", "name": "click", "path": "<Mouse>/leftButton", "action": "Tap", "groups": "Mouse"}
        ]
    }],
    "controlSchemes": [
        {"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Pointer>", "isOptional": false, "isOR": false}]},
        {"name": "Mouse", "bindingGroup": "Mouse",
         "devices": [{"devicePath": "<Mouse>", "isOptional": false, "isOR": false},
                     {"devicePath": "<Pointer>", "isOptional": true, "isOR": true}]}
    ]
})";

TEST(InputBindingMask, EmptyFieldsMatchAnythingAndGroupsNeedOneInCommon) {
    // The fields are name, id, path, action and groups, in that order. A mask has the same shape,
    // with empty strings for the fields it leaves open.
    const InputBinding binding{"click", "b2", "<Mouse>/leftButton", "Tap", "Mouse;Desktop"};
    struct Case {
        InputBinding mask;
        bool matches;
    } cases[] = {
        {{}, true},
        {{"", "", "<mouse>/LEFTBUTTON", "", ""}, true},
        {{"", "", "<Mouse>/rightButton", "", ""}, false},
        {{"CLICK", "", "", "", ""}, true},
        {{"", "b2", "", "", ""}, true},
        {{"", "B2", "", "", ""}, false},
        {{"", "", "", "tap", ""}, true},
        {{"", "", "", "TapPos", ""}, false},
        {InputBinding::MaskByGroup("desktop"), true},
        {InputBinding::MaskByGroup("Gamepad;Mouse"), true},
        {InputBinding::MaskByGroup("Touch"), false},
        {InputBinding::MaskByGroup("Mou"), false},
        {{"", "b2", "", "Tap", "Touch"}, false},
    };
    // Name, path, action and groups are compared without regard to case, the id exactly. Groups
    // are split at semicolons and compared as whole names, so "Mou" does not match "Mouse". Every
    // filled field must agree: the last mask has the right id and action but fails on its group.
    for (const Case& c : cases)
        EXPECT_EQ(c.mask.Matches(binding), c.matches)
            << "mask name=" << c.mask.name << " id=" << c.mask.id << " path=" << c.mask.path << " action=" << c.mask.action
            << " groups=" << c.mask.groups;
    // A group mask asks for a group in common, so a binding that belongs to none is left out.
    EXPECT_FALSE(InputBinding::MaskByGroup("Touch").Matches(InputBinding{}));
}

TEST(InputDeviceTest, OwnsThePathsOfItsLayout) {
    const InputDevice& pointer = InputDevice::pointer();
    EXPECT_EQ(pointer.layout(), "Pointer");
    // The part in angle brackets must equal the layout name, apart from case; what follows it does
    // not matter.
    for (const char* path : {"<Pointer>/press", "<pointer>/position", "<Pointer>"}) EXPECT_TRUE(pointer.Owns(path)) << path;
    // A longer name that merely begins with the layout, missing brackets, an unclosed bracket and
    // an empty name are all refused.
    for (const char* path : {"<PointerX>/press", "<Mouse>/leftButton", "Pointer/press", "<Pointer", "<>", ""})
        EXPECT_FALSE(pointer.Owns(path)) << path;
}

TEST(InputActionAssetTest, ReadsControlSchemesAndFindsBindingsByMask) {
    auto asset = InputActionAsset::FromJson(kSchemeActions);
    ASSERT_EQ(asset->controlSchemes().size(), 2u);
    const InputControlScheme& mouse = asset->controlSchemes()[1];
    EXPECT_EQ(mouse.name, "Mouse");
    EXPECT_EQ(mouse.bindingGroup, "Mouse");
    ASSERT_EQ(mouse.deviceRequirements.size(), 2u);
    EXPECT_EQ(mouse.deviceRequirements[1].controlPath, "<Pointer>");
    EXPECT_TRUE(mouse.deviceRequirements[1].isOptional);
    EXPECT_TRUE(mouse.deviceRequirements[1].isOR);
    EXPECT_FALSE(mouse.deviceRequirements[0].isOptional);
    // An asset without the controlSchemes key is valid and has none. If the key is present, it
    // must be an array of objects.
    EXPECT_TRUE(InputActionAsset::FromJson(R"({"maps": []})")->controlSchemes().empty());
    EXPECT_THROW(InputActionAsset::FromJson(R"({"maps": [], "controlSchemes": {}})"), std::invalid_argument);
    EXPECT_THROW(InputActionAsset::FromJson(R"({"maps": [], "controlSchemes": [3]})"), std::invalid_argument);

    InputAction* tap = asset->FindAction("Tap");
    InputAction* tapPos = asset->FindAction("TapPos");
    ASSERT_EQ(tap->bindings().size(), 2u);
    EXPECT_EQ(tap->bindings()[1].groups, "Mouse");
    struct Case {
        InputBinding mask;
        // Position within the action's own bindings, not within the map: "b1" is second in the map
        // but 0 for TapPos.
        int index;
        InputAction* action;
    } cases[] = {
        {{"", "", "<pointer>/POSITION", "", ""}, 0, tapPos},
        {InputBinding::MaskByGroup("mouse"), 1, tap},  // Tap's second binding comes before TapPos's
        {{"", "b1", "", "", ""}, 0, tapPos},
        {{"click", "", "", "", ""}, 1, tap},
        {{"", "", "", "tappos", "Mouse"}, 0, tapPos},
        {{"", "B1", "", "", ""}, -1, nullptr},
        {InputBinding::MaskByGroup("Gamepad"), -1, nullptr},
    };
    for (const Case& c : cases) {
        // Reset to a non-null action on each round, so a search that finds nothing has to write
        // null to pass.
        InputAction* found = tap;
        // The search goes action by action. For the group "mouse", "b1" comes first in the file,
        // but Tap is searched before TapPos, so "b2" at index 1 is the answer.
        EXPECT_EQ(asset->FindBinding(c.mask, found), c.index) << c.mask.id << c.mask.path << c.mask.groups;
        EXPECT_EQ(found, c.action) << c.mask.id << c.mask.path << c.mask.groups;
    }
}

TEST_F(Input, TheBindingMaskAndDeviceListChooseTheBindingsThatActuate) {
    // A second asset beside the fixture's own one, whose map stays disabled and so adds nothing to
    // this log.
    PlayerInput schemes(kSchemeActions);
    InputActionAsset& asset = *schemes.asset;
    schemes.map->Enable();
    // No value means no restriction, which is different from an empty device list, as shown
    // further down.
    EXPECT_FALSE(asset.bindingMask().has_value());
    EXPECT_FALSE(asset.devices().has_value());

    // Under the mouse scheme the pointer press is not bound: only the position is heard.
    asset.set_bindingMask(InputBinding::MaskByGroup("Mouse"));
    // Binding 0 is the touch press, masked out here. Binding 1 passes the mask, but a pointer
    // press does not actuate it.
    EXPECT_FALSE(schemes.map->FindAction("Tap")->IsBindingInUse(0));
    EXPECT_TRUE(schemes.map->FindAction("Tap")->IsBindingInUse(1));
    PointerDriver::Press({10, 20});
    Frame();
    EXPECT_EQ(std::exchange(schemes.log, {}), (Log{"0 TapPos.started 10,20", "0 TapPos.performed 10,20"}));
    PointerDriver::Release();
    Frame();

    asset.set_bindingMask(InputBinding::MaskByGroup("Touch"));
    ASSERT_TRUE(asset.bindingMask().has_value());
    EXPECT_EQ(asset.bindingMask()->groups, "Touch");
    PointerDriver::Press({30, 40});
    Frame();
    // TapPos is bound in both groups, so it stayed started across the change of mask and only
    // performs. The log was not emptied after frame 1, so this also shows that the release there
    // was silent.
    EXPECT_EQ(std::exchange(schemes.log, {}), (Log{"2 Tap.started 1,0", "2 Tap.performed 1,0", "2 TapPos.performed 30,40"}));

    // Masking out the binding of a press under way cancels it; its release is then not heard.
    asset.set_bindingMask(InputBinding::MaskByGroup("Mouse"));
    // The cancel comes from the setter itself, before the next frame. TapPos is still bound under
    // the new mask and is not disturbed.
    EXPECT_EQ(std::exchange(schemes.log, {}), (Log{"3 Tap.canceled 0,0"}));
    // Masking leaves the action enabled and waiting for its next press, whereas Disable would set
    // the phase to Disabled.
    EXPECT_EQ(schemes.map->FindAction("Tap")->phase(), InputActionPhase::Waiting);
    PointerDriver::Release();
    Frame();
    EXPECT_TRUE(schemes.log.empty());

    // An empty device list leaves every binding out; listing the pointer brings its bindings back.
    asset.set_bindingMask(std::nullopt);
    asset.set_devices(std::vector<InputDevice*>{});
    // Lifting the mask notified nothing. The empty list then takes the position away from TapPos,
    // which had been started since frame 0.
    EXPECT_EQ(std::exchange(schemes.log, {}), (Log{"4 TapPos.canceled 0,0"}));
    PointerDriver::Press({50, 60});
    Frame();
    EXPECT_TRUE(schemes.log.empty());
    // The pointer is let go while nothing is bound, so that the press in frame 6 is a fresh one.
    PointerDriver::Release();
    Frame();
    asset.set_devices(std::vector<InputDevice*>{&InputDevice::pointer()});
    ASSERT_EQ(asset.devices()->size(), 1u);
    PointerDriver::Press({70, 80});
    Frame();
    // TapPos was canceled in frame 4, so it goes through started again.
    EXPECT_EQ(std::exchange(schemes.log, {}), (Log{"6 Tap.started 1,0", "6 Tap.performed 1,0", "6 TapPos.started 70,80",
                                                     "6 TapPos.performed 70,80"}));

    // A binding added later follows the mask already set.
    asset.set_bindingMask(InputBinding::MaskByGroup("Touch"));
    schemes.map->AddBinding({"", "b3", "<Pointer>/press", "TapPos", "Mouse"});
    // The new binding has index 1 because "b1" is already there. Its group is "Mouse" and the mask
    // is "Touch", so it must start out unused.
    EXPECT_FALSE(schemes.map->FindAction("TapPos")->IsBindingInUse(1));
}

// Times fall between frames of 1/60 s so that the frame of each sample is unambiguous.
constexpr const char* kScript = R"({"touches": [
    {"time": 0.105, "position": [540, 960], "down": true},
    {"time": 0.14, "position": [560, 900], "down": true},
    {"time": 0.145, "position": [580, 850], "down": true},
    {"time": 0.31, "position": [580, 850], "down": false},
    {"time": 0.5, "position": [100, 100], "down": true},
    {"time": 0.505, "position": [100, 100], "down": false}
]})";

Log Replay(const TouchScript& script) {
    // Each replay gets its own runtime and actions, so frame numbers start at 0 again and nothing
    // is left over from an earlier run.
    Runtime runtime;
    PlayerInput input;
    input.map->Enable();
    InputSystem::Current().Play(script);
    // Forty frames reach 40/60, about 0.67 s, which is past the last sample at 0.505 s; the check
    // below confirms that the queue is empty.
    for (int i = 0; i < 40; ++i) runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(InputSystem::Current().pendingSamples(), 0u);
    return input.log;
}

TEST(TouchScriptReplay, ProducesTheSameActionEventsFrameForFrame) {
    TouchScript script = TouchScript::Parse(kScript);
    ASSERT_EQ(script.samples.size(), 6u);
    // A sample is delivered in the first frame whose time has reached it. The one at 0.105 s
    // misses 6/60 = 0.1 and is due by 7/60, so it falls in frame 6. Those at 0.14 and 0.145 s both
    // fall before 9/60 = 0.15 and share frame 8.
    Log first = Replay(script);
    // Frame n (counted from 0) samples at (n + 1) / 60 s.
    EXPECT_EQ(first, (Log{
                         "6 Tap.started 1,0",
                         "6 Tap.performed 1,0",
                         "6 TapPos.started 540,960",
                         "6 TapPos.performed 540,960",
                         "8 TapPos.performed 560,900",
                         "8 TapPos.performed 580,850",
                         "18 Tap.canceled 0,0",
                         "29 Tap.started 1,0",
                         "29 Tap.performed 1,0",
                         "29 TapPos.performed 100,100",
                         "30 Tap.canceled 0,0",
                     }));
    // A second run must give an identical log, so a replay may not depend on real time or on state
    // kept between runtimes.
    EXPECT_EQ(Replay(script), first);
}

TEST(TouchScriptReplay, LoadsFromAFileAndRejectsBadScripts) {
    // The process id keeps test processes that run at the same time from sharing one file.
    auto path = std::filesystem::temp_directory_path() / ("zx_touch_script_test-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before Load opens it.
    std::ofstream(path) << kScript;
    EXPECT_EQ(TouchScript::Load(path).samples.size(), 6u);
    std::filesystem::remove(path);
    EXPECT_THROW(TouchScript::Load(path), std::runtime_error);

    struct Bad {
        const char* json;
        // A fragment that the exception text must contain; it names the index of the offending
        // sample where there is one.
        const char* message;
    };
    // A coordinate of 1e39 is a readable number but too large for a float, so the position check
    // refuses it, while 1e999 exceeds even a double and fails as JSON. In the last case column 37,
    // counted from 1, is the stray closing brace on the second line.
    const Bad cases[] = {
        {"{", "not valid JSON"},
        {R"([{"time": 0, "position": [0, 0], "down": true}])", "\"touches\" array"},
        {R"({"touches": [{"time": -1, "position": [0, 0], "down": true}]})", "touches[0]: \"time\""},
        {R"({"touches": [{"time": 0, "position": [0], "down": true}]})", "touches[0]: \"position\""},
        {R"({"touches": [{"time": 0, "position": [0, 0], "down": 1}]})", "touches[0]: \"down\""},
        {R"({"touches": [{"time": 1, "position": [0, 0], "down": true},
                         {"time": 0.5, "position": [0, 0], "down": false}]})", "touches[1]: \"time\" goes backwards"},
        {R"({"touches": [{"time": 0, "position": [0, 0], "down": true, "pressure": 1}]})", "unknown key \"pressure\""},
        {R"({"touches": [{"time": 0, "position": [1e39, 0], "down": true}]})", "touches[0]: \"position\" must be [x, y] with finite"},
        {R"({"touches": [{"time": 1e999, "position": [0, 0], "down": true}]})", "not valid JSON"},
        {"{\"touches\": [{\"time\": 0,\n \"position\": [0, 0], \"down\": true}, }]}", "not valid JSON: parse error at line 2, column 37"},
    };
    for (const auto& c : cases) {
        try {
            TouchScript::Parse(c.json);
            // Reached only if Parse returned, which means that a bad script was accepted.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TouchScriptReplay, NestingIsBoundedAndTheMessageSaysWhere) {
    // Deep enough to exhaust the stack of anything that walks it recursively.
    const std::string deep = "{\"touches\": [\n" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    try {
        TouchScript::Parse(deep);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("touch script: not valid JSON: $.touches[0][0][0]"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("nested deeper than 100 levels (line 2, column 99)"), std::string::npos)
            << e.what();
    }
}

TEST(TouchScriptReplay, OnlyARegularFileIsRead) {
    const auto dir = std::filesystem::temp_directory_path() / ("zx_touch_fifo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "touches.json";
    // No one ever opens the other end of this pipe, so the file type has to be checked before the
    // file is opened; otherwise the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading would wait for a writer for ever.
    EXPECT_THROW(
        {
            try {
                TouchScript::Load(fifo);
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
                // Rethrown so that the outer macro still sees the exception: the message is
                // checked inside, the type outside.
                throw;
            }
        },
        std::runtime_error);
    // A directory is refused with the same exception type.
    EXPECT_THROW(TouchScript::Load(dir), std::runtime_error);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
