#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class InputAction;

// The pointer's state from `time` on: where it is (screen pixels) and whether it is pressed.
struct PointerSample {
    double time = 0;
    Vector2 position;
    bool down = false;
};

// A recorded pointer timeline (`zarvex play --touches FILE`), as JSON:
//   {"touches": [{"time": 0.5, "position": [540, 960], "down": true},
//                {"time": 0.8, "position": [560, 700], "down": true},
//                {"time": 1.1, "position": [560, 700], "down": false}]}
// `time` is in seconds since the replay started and must not decrease. A press begins where
// "down" turns true and ends where it turns false; entries in between that move are drags.
struct TouchScript {
    std::vector<PointerSample> samples;

    // Throws std::runtime_error naming the entry that is wrong.
    static TouchScript Parse(std::string_view json);
    static TouchScript Load(const std::filesystem::path& file);
};

// The input of the current runtime: the generic pointer (a finger or a mouse) and the enabled
// actions. Pointer samples wait in a timeline until the frame's input step reaches their time
// (unscaled time); each due sample then updates the pointer and notifies the actions bound to
// the controls it changed, in the order they were enabled, the press before the position.
// As on a phone, a press that lands on a UI raycast target belongs to the UI event system until
// it is released: the actions hear nothing of it (the joystick stays put), while the UI gets the
// press, its moves and the release. Any other press goes to the actions only.
class InputSystem final : public RuntimeModule {
public:
    InputSystem();
    ~InputSystem() override;
    // Made and adopted by the current runtime on first use.
    static InputSystem& Current();
    static InputSystem* Existing();

    void SampleInput() override;

    Vector2 pointerPosition() const { return position_; }
    bool pointerPressed() const { return pressed_; }

    // Replays a script from now on.
    void Play(const TouchScript& script);
    // A sample due at `time` (unscaled seconds); samples of equal time keep their order.
    void Schedule(const PointerSample& sample);
    std::size_t pendingSamples() const { return timeline_.size() - cursor_; }
    // The state the pointer will be in once every scheduled sample is applied.
    PointerSample lastScheduled() const;

    void Enable(InputAction& action);
    void Disable(InputAction& action);

private:
    void Apply(const PointerSample& s);

    std::vector<PointerSample> timeline_;
    std::size_t cursor_ = 0;
    std::vector<InputAction*> actions_;
    std::vector<InputAction*> snapshot_;
    Vector2 position_;
    bool pressed_ = false;
    // What the actions last heard; it differs from the pointer while the UI holds a press.
    Vector2 actionPosition_;
    bool actionPressed_ = false;
    bool uiPress_ = false;
};

// Drives the pointer from code (tests): each call is applied at the next frame's input step.
class PointerDriver {
public:
    static void Press(Vector2 position);
    static void Move(Vector2 position);
    static void Release();
};

}  // namespace engine
