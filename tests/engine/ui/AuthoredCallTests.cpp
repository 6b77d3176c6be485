/*
 * Checks method calls that are written in content files and run by a Button's onClick event.
 * Content JSON names a target, a method and an optional argument; building the prefab or scene
 * turns these into calls, and pressing the button or invoking the event runs them. CallProbe
 * receives the calls and writes to a journal shared through a pointer, so one list shows the order
 * across objects. Malformed calls fail while the scene is built, whereas a number that does not
 * fit its parameter is refused when the call runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selectable.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace zx::test {

// Writes down what authored calls did to it.
class CallProbe : public engine::Behaviour {
public:
    // Not owned. It stays null until a test sets it, and until then calls still store their values
    // but leave no entry.
    std::vector<std::string>* journal = nullptr;
    int level = 0;
    std::int64_t ticks = 0;
    float speed = 0.0f;
    bool on = false;
    std::string said;
    engine::GameObject* picked = nullptr;

    void Ping() { Note("Ping"); }
    void SetLevel(int value) {
        level = value;
        Note("SetLevel");
    }
    void SetTicks(std::int64_t value) {
        ticks = value;
        Note("SetTicks");
    }
    void SetSpeed(float value) {
        speed = value;
        Note("SetSpeed");
    }
    void Toggle(bool value) {
        on = value;
        Note("Toggle");
    }
    void Say(const std::string& text) {
        said = text;
        Note("Say");
    }
    void Pick(engine::GameObject* go) {
        picked = go;
        Note("Pick");
    }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(gameObject().name() + "." + what);
    }
};
ZX_REGISTER(CallProbe, ZX_BASES(engine::Behaviour));
// Content refers to methods by these names. "Pong", which has no such line, is rejected when a
// scene is built.
ZX_PERSISTENT_METHOD(CallProbe, Ping);
ZX_PERSISTENT_METHOD(CallProbe, SetLevel);
ZX_PERSISTENT_METHOD(CallProbe, SetSpeed);
ZX_PERSISTENT_METHOD(CallProbe, SetTicks);
ZX_PERSISTENT_METHOD(CallProbe, Toggle);
ZX_PERSISTENT_METHOD(CallProbe, Say);
ZX_PERSISTENT_METHOD(CallProbe, Pick);

}  // namespace zx::test

namespace {

using namespace engine;
using zx::test::CallProbe;

// The seven calls cover no argument, a whole number, a fraction, a bool, a text and an object
// reference, and end with a target that names no component, so SetActive is called on the object
// itself. That last call leaves no journal entry.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "components": [{"type": "CallProbe"}],
  "children": [
    {"name": "Light", "components": [{"type": "CallProbe"}]},
    {"name": "Go", "components": [
      {"type": "Button", "onClick": [
        {"target": {"$ref": "Panel", "component": "CallProbe"}, "method": "Ping"},
        {"target": {"$ref": "Panel", "component": "CallProbe"}, "method": "SetLevel", "argument": 3},
        {"target": {"$ref": "Panel", "component": "CallProbe"}, "method": "SetSpeed", "argument": 0.25},
        {"target": {"$ref": "Panel", "component": "CallProbe"}, "method": "Toggle", "argument": true},
        {"target": {"$ref": "Panel", "component": "CallProbe"}, "method": "Say", "argument": "ready"},
        {"target": {"$ref": "Panel", "component": "CallProbe"}, "method": "Pick", "argument": {"$ref": "Panel/Light"}},
        {"target": {"$ref": "Panel/Light"}, "method": "SetActive", "argument": false}
      ]}
    ]}
  ]
})";

class AuthoredCalls : public zx::test::EngineFixture {
protected:
    zx::test::TempContent content;
    std::vector<std::string> journal;

    void SetUp() override {
        content.Write("prefabs/panel.json", kPanel);
        Boot([](Scene&) {});
    }

    GameObject& NewPanel(const char* name) {
        GameObject& panel = Instantiate(Content::Prefab("panel"));
        // The content refers to the root as "Panel", yet the calls still reach this copy after the
        // rename. The new name tells the copies apart in the journal.
        panel.set_name(name);
        panel.GetComponent<CallProbe>()->journal = &journal;
        panel.transform().Find("Light")->GetComponent<CallProbe>()->journal = &journal;
        return panel;
    }
    static Button& ButtonOf(GameObject& panel) { return *panel.transform().Find("Go")->GetComponent<Button>(); }

    // Builds a scene with `call` as the button's single call and returns the error text. CallProbe
    // is component 0 and Button component 1, so error paths contain components[1].onClick[0].
    std::string BuildError(const std::string& call) {
        content.Write("scenes/Bad.json", R"({"objects": [{"name": "A", "components": [{"type": "CallProbe"},
            {"type": "Button", "onClick": [)" + call + "]}]}]}");
        Scene probe("Bad", -1, false);
        try {
            Content::BuildScene(probe, "Bad");
        } catch (const ContentError& e) {
            return e.what();
        }
        // This text matches none of the expected fragments, so a bad call that is accepted fails
        // its row.
        return "no error";
    }
};

// A click runs the authored calls in order, each with its argument, then the code's listeners; the
// calls of each instantiated copy reach that copy's own objects.
TEST_F(AuthoredCalls, AClickRunsTheCallsWithTheirArgumentsBeforeTheListeners) {
    GameObject& left = NewPanel("Left");
    GameObject& right = NewPanel("Right");
    ButtonOf(left).onClick.AddListener([this] { journal.push_back("listener"); });
    ButtonOf(left).Press();

    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Ping", "Left.SetLevel", "Left.SetSpeed", "Left.Toggle", "Left.Say",
                                                 "Left.Pick", "listener"}));
    const auto* probe = left.GetComponent<CallProbe>();
    EXPECT_EQ(probe->level, 3);
    EXPECT_FLOAT_EQ(probe->speed, 0.25f);
    EXPECT_TRUE(probe->on);
    EXPECT_EQ(probe->said, "ready");
    EXPECT_EQ(probe->picked, &left.transform().Find("Light")->gameObject());
    EXPECT_FALSE(left.transform().Find("Light")->gameObject().activeSelf()) << "an object's own method";
    EXPECT_TRUE(right.transform().Find("Light")->gameObject().activeSelf()) << "the other copy is untouched";
    EXPECT_EQ(right.GetComponent<CallProbe>()->level, 0);

    // Removing the listeners leaves the authored calls; a target that is gone is skipped.
    journal.clear();
    ButtonOf(left).onClick.RemoveAllListeners();
    ButtonOf(right).onClick.RemoveAllListeners();
    // Only the right copy's probe goes away; its Light still exists, so the button keeps one live
    // target. The empty capture below shows that calls to the missing probe are skipped without a
    // message.
    DestroyImmediate(*right.GetComponent<CallProbe>());
    Debug::StartCapture();
    ButtonOf(left).Press();
    ButtonOf(right).Press();
    EXPECT_TRUE(Debug::StopCapture().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"Left.Ping", "Left.SetLevel", "Left.SetSpeed", "Left.Toggle", "Left.Say",
                                                 "Left.Pick"}));
}

// A whole-number parameter refuses a fraction when called: it cannot be known at load which class
// the target has, and a cast would silently cut it.
TEST_F(AuthoredCalls, AFractionForAWholeNumberIsNotPassed) {
    // Five calls, of which three are refused: 2.5 has a fraction, 1e12 is too large for an int,
    // and the first SetTicks value is out of range once read. A refused call does not stop the
    // ones after it, so the second SetTicks and Ping still run.
    content.Write("scenes/Odd.json", R"({"objects": [{"name": "A", "components": [{"type": "CallProbe"},
        {"type": "Button", "onClick": [
          {"target": {"$ref": "A", "component": "CallProbe"}, "method": "SetLevel", "argument": 2.5},
          {"target": {"$ref": "A", "component": "CallProbe"}, "method": "SetLevel", "argument": 1e12},
          {"target": {"$ref": "A", "component": "CallProbe"}, "method": "SetTicks", "argument": 9223372036854775807},
          {"target": {"$ref": "A", "component": "CallProbe"}, "method": "SetTicks", "argument": -9223372036854775808},
          {"target": {"$ref": "A", "component": "CallProbe"}, "method": "Ping"}]}]}]})");
    Scene scene("Odd", -1, false);
    Content::BuildScene(scene, "Odd");
    GameObject& a = *scene.roots()[0];
    a.GetComponent<CallProbe>()->journal = &journal;
    Debug::StartCapture();
    a.GetComponent<Button>()->onClick.Invoke();
    const auto logged = Debug::StopCapture();
    // 2^63 - 1 reads as 2^63, past the largest 64-bit value; -2^63 is the smallest.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.SetTicks", "A.Ping"}));
    EXPECT_EQ(a.GetComponent<CallProbe>()->level, 0);
    EXPECT_EQ(a.GetComponent<CallProbe>()->ticks, INT64_MIN);
    // Stops the test here on a wrong count, since the next line reads the first entry. A refusal
    // is reported as a missing method, although SetLevel exists for whole numbers.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].text.find("'A' has no method 'SetLevel'"), std::string::npos) << logged[0].text;
}

TEST_F(AuthoredCalls, ABadCallIsAContentErrorWithItsPath) {
    struct Row {
        const char* call;
        const char* fragment;
    };
    // The rows cover an unknown method, an argument too many, one missing, a null argument, a
    // missing target, a reference to no object and an unknown key. A null argument is an error of
    // its own and does not count as leaving the argument out. The first row checks the full path
    // from the root of the file; the others match only a part of the message.
    const Row rows[] = {
        {R"({"target": {"$ref": "A", "component": "CallProbe"}, "method": "Pong"})",
         "$.objects[0].components[1].onClick[0].method: expected the name of a method that authored calls can call"},
        {R"({"target": {"$ref": "A", "component": "CallProbe"}, "method": "Ping", "argument": 1})",
         "expected a method that takes this kind of argument"},
        {R"({"target": {"$ref": "A", "component": "CallProbe"}, "method": "SetLevel"})",
         "expected a method that takes no argument"},
        {R"({"target": {"$ref": "A", "component": "CallProbe"}, "method": "Say", "argument": null})",
         "onClick[0].argument: expected true, false, a number, a text or a reference"},
        {R"({"method": "Ping"})", "expected a call with a \"target\""},
        {R"({"target": {"$ref": "A/Nope"}, "method": "Ping"})", "no object \"A/Nope\""},
        {R"({"target": {"$ref": "A"}, "method": "Ping", "when": 1})", "onClick[0].when"},
    };
    for (const Row& row : rows) {
        const std::string error = BuildError(row.call);
        EXPECT_NE(error.find(row.fragment), std::string::npos) << row.call << "\n" << error;
    }
}

}  // namespace
