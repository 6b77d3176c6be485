#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace {

using namespace engine;

// Touches arrive through the input system, as on the device: the UI takes presses that land on
// its targets, the actions (the joystick) take the rest.
class TouchUi : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Screen::SetResolution(540, 960);
        EventSystem::Reset();
        Boot([](Scene&) {});
        GameObject& go = activeScene().CreateGameObject("Canvas");
        go.AddComponent<RectTransform>();
        canvas = &go.AddComponent<Canvas>();
        auto& scaler = go.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1080, 1920};
    }
    void TearDown() override {
        Screen::SetResolution(1080, 1920);
        EventSystem::Reset();
        EngineFixture::TearDown();
    }
    RectTransform& Element(const std::string& name, Vector2 position, Vector2 size) {
        GameObject& go = activeScene().CreateGameObject(name, &canvas->transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        go.AddComponent<Image>();
        return rt;
    }
    Canvas* canvas = nullptr;
};

TEST_F(TouchUi, TouchesOnUiTargetsGoToTheUiAndTheRestToTheActions) {
    InputActionMap map("Player");
    InputAction& tap = map.AddAction("Tap", InputActionType::Button, "<Pointer>/press");
    InputAction& tapPos = map.AddAction("TapPos", InputActionType::Value, "<Pointer>/position");
    int presses = 0;
    Vector2 heard;
    tap.started += [&](const InputAction::CallbackContext&) { ++presses; };
    tapPos.performed += [&](const InputAction::CallbackContext& c) { heard = c.ReadValue<Vector2>(); };
    map.Enable();

    // The button is 200 x 200 design pixels at the centre: (220..320, 430..530) on screen.
    int clicks = 0;
    Element("Button", {0, 0}, {200, 200}).gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // The slider is 400 x 100 design pixels, 600 below the centre: (170..370, 155..205) on screen.
    RectTransform& track = Element("Slider", {0, -600}, {400, 100});
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.maxValue = 10;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    InputSystem::Current().Play(TouchScript::Parse(R"({"touches": [
        {"time": 0.0, "position": [270, 480], "down": true},
        {"time": 0.1, "position": [270, 480], "down": false},
        {"time": 0.2, "position": [170, 180], "down": true},
        {"time": 0.3, "position": [270, 180], "down": true},
        {"time": 0.4, "position": [500, 180], "down": true},
        {"time": 0.5, "position": [500, 180], "down": false}]})"));
    Step(40, 1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(values, (std::vector<float>{5, 10}));  // the press at the left end leaves 0 as it is
    EXPECT_EQ(presses, 0) << "presses on the UI must not reach the joystick";
    EXPECT_EQ(heard, Vector2::zero());

    // Off the UI the press and its drag go to the actions, the button hears nothing.
    PointerDriver::Press({100, 800});
    PointerDriver::Move({120, 780});
    Step();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(heard, Vector2(120, 780));
    // A drag that starts off the UI stays with the actions when it crosses a button.
    PointerDriver::Move({270, 480});
    PointerDriver::Release();
    Step();
    EXPECT_EQ(heard, Vector2(270, 480));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::isPressed());

    // A disabled slider does not move.
    slider.interactable = false;
    PointerDriver::Press({200, 180});
    PointerDriver::Release();
    Step();
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(presses, 1);
}

}  // namespace
