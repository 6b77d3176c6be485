/*
 * Turns timed pointer samples into UI events and input action notifications. Scripts parsed from
 * JSON and calls to the pointer driver end up in one timeline sorted by time, from which the
 * frame's input step takes the due samples one by one. Each sample carries the whole pointer
 * state, so presses, moves and releases are found by comparing it with the state left by the
 * sample before. Handlers may call back into the system during delivery, so the timeline, the
 * cursor and the snapshot can change under the running loops.
 */
#include "engine/input/InputSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/InputAction.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/runtime/RuntimeState.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// The system constructed last. A destructor clears it only when it still points to that object, so
// destroying an older system does not unhook a newer one.
InputSystem* g_input = nullptr;

double Now() { return Runtime::current().state().unscaledTime; }

}  // namespace

TouchScript TouchScript::Parse(std::string_view text) {
    nlohmann::ordered_json j;
    std::string error;
    // The content loader's parse: nesting is bounded before anything walks the document, and the
    // message says where the text goes wrong.
    if (!JsonParse(text, j, &error)) throw std::runtime_error("touch script: not valid JSON: " + error);
    // A root that is not an object also yields j.end(), so the one test below covers both cases
    // before the iterator is dereferenced.
    auto touches = j.is_object() ? j.find("touches") : j.end();
    if (touches == j.end() || !touches->is_array())
        throw std::runtime_error("touch script: expected an object with a \"touches\" array");
    TouchScript script;
    script.samples.reserve(touches->size());
    double last = 0;
    for (std::size_t i = 0; i < touches->size(); ++i) {
        const auto& e = (*touches)[i];
        // Always throws, so the lines after a check can rely on what it tested.
        auto fail = [&](const std::string& what) {
            throw std::runtime_error("touch script: touches[" + std::to_string(i) + "]: " + what);
        };
        if (!e.is_object()) fail("expected an object");
        auto time = e.find("time");
        auto pos = e.find("position");
        auto down = e.find("down");
        if (time == e.end() || !time->is_number() || time->get<double>() < 0) fail("\"time\" must be a number >= 0");
        // Screen positions are floats: a coordinate beyond the float range would become infinite.
        auto coordinate = [](const nlohmann::ordered_json& c) {
            return c.is_number() && std::isfinite(static_cast<float>(c.get<double>()));
        };
        if (pos == e.end() || !pos->is_array() || pos->size() != 2 || !coordinate((*pos)[0]) || !coordinate((*pos)[1]))
            fail("\"position\" must be [x, y] with finite numbers");
        if (down == e.end() || !down->is_boolean()) fail("\"down\" must be true or false");
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "time" && it.key() != "position" && it.key() != "down") fail("unknown key \"" + it.key() + "\"");
        PointerSample s{time->get<double>(), {(*pos)[0].get<float>(), (*pos)[1].get<float>()}, down->get<bool>()};
        // Equal times pass: 0.5 after 0.5 is accepted, 0.4 after 0.5 is not.
        if (s.time < last) fail("\"time\" goes backwards");
        last = s.time;
        script.samples.push_back(s);
    }
    return script;
}

TouchScript TouchScript::Load(const std::filesystem::path& file) {
    // A touch script is a few hundred entries; the cap only keeps a wrong file from being read whole.
    constexpr std::size_t kMaxBytes = 16u << 20;
    std::string text, error;
    switch (Files::ReadRegularFile(file, kMaxBytes, text, &error)) {
        case Files::ReadStatus::Read: break;
        case Files::ReadStatus::Missing: throw std::runtime_error("touch script: cannot read " + file.string());
        case Files::ReadStatus::NotRegular:
            throw std::runtime_error("touch script: " + file.string() + " is not a regular file");
        case Files::ReadStatus::TooLarge:
            throw std::runtime_error("touch script: " + file.string() + " is larger than " +
                                     std::to_string(kMaxBytes) + " bytes");
        case Files::ReadStatus::Failed:
            throw std::runtime_error("touch script: cannot read " + file.string() + (error.empty() ? "" : ": " + error));
    }
    try {
        return Parse(text);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

InputSystem::InputSystem() { g_input = this; }

InputSystem::~InputSystem() {
    // The actions are not owned, and each one still in the list must be alive here, since its
    // phase is written.
    for (InputAction* a : actions_) a->phase_ = InputActionPhase::Disabled;
    if (g_input == this) g_input = nullptr;
}

InputSystem& InputSystem::Current() {
    if (g_input) return *g_input;
    // The constructor sets g_input, so later calls find this object. Moving the unique_ptr hands
    // over ownership without moving the object, which keeps the reference valid.
    auto owned = std::make_unique<InputSystem>();
    InputSystem& s = *owned;
    Runtime::current().AdoptModule(std::move(owned));
    return s;
}

InputSystem* InputSystem::Existing() { return g_input; }

void InputSystem::Play(const TouchScript& script) {
    // Script times count from this moment: with the clock at 12.0, an entry at 0.5 is due at 12.5.
    // Samples already waiting stay and are interleaved by time.
    double start = Now();
    for (PointerSample s : script.samples) {
        s.time += start;
        Schedule(s);
    }
}

void InputSystem::Schedule(const PointerSample& sample) {
    // The search starts at the cursor, so a sample whose time has passed becomes the next one
    // applied instead of landing among those already done. upper_bound places it after samples of
    // equal time.
    auto at = std::upper_bound(timeline_.begin() + static_cast<std::ptrdiff_t>(cursor_), timeline_.end(), sample.time,
                               [](double t, const PointerSample& s) { return t < s.time; });
    timeline_.insert(at, sample);
}

void InputSystem::Enable(InputAction& action) {
    // Enabling twice keeps the first place in the order and a single notification.
    if (std::find(actions_.begin(), actions_.end(), &action) == actions_.end()) actions_.push_back(&action);
}

void InputSystem::Disable(InputAction& action) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), &action), actions_.end());
    // The slot is emptied rather than erased, so the index of a loop running in Apply stays right
    // and the loop skips the action.
    std::replace(snapshot_.begin(), snapshot_.end(), &action, static_cast<InputAction*>(nullptr));
}

void InputSystem::SampleInput() {
    // The cursor is advanced before a sample is applied: a handler may schedule more samples.
    double now = Now() + 1e-9;
    while (cursor_ < timeline_.size() && timeline_[cursor_].time <= now) {
        // Taken as a copy, since scheduling from a handler may reallocate the timeline.
        PointerSample s = timeline_[cursor_++];
        Apply(s);
    }
    if (cursor_ == timeline_.size()) {
        timeline_.clear();
        cursor_ = 0;
    }
}

// Updates the pointer, offers the sample to the UI, and passes on to the actions what the UI does
// not hold. The action state stands still during a UI press: if the actions last heard (0, 0) and
// that press ended at (300, 40), an unpressed sample at (300, 40) afterwards is a move for them
// although the pointer did not move.
void InputSystem::Apply(const PointerSample& s) {
    const bool pressBegins = s.down && !pressed_;
    const bool moved = s.position != position_;
    pressed_ = s.down;
    position_ = s.position;
    try {
        // The receiver is chosen only when a press begins, so a drag that slides onto a UI element
        // later stays with the actions.
        if (pressBegins && !actionPressed_ && EventSystem::Raycast(s.position)) {
            // Set before the call, so the UI keeps the press even if its handler throws.
            uiPress_ = true;
            EventSystem::PointerDown(s.position);
            return;
        }
        if (uiPress_) {
            if (s.down) {
                if (moved) EventSystem::PointerMove(s.position);
            } else {
                uiPress_ = false;
                EventSystem::PointerUp(s.position);
            }
            return;
        }
        // The event system hears moves outside UI presses too. If it throws here, the error is
        // logged and the actions still get the sample.
        if (moved) EventSystem::PointerMove(s.position);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        if (uiPress_) return;
    }
    const bool actionPressChanged = s.down != actionPressed_;
    const bool actionMoved = s.position != actionPosition_;
    actionPressed_ = s.down;
    actionPosition_ = s.position;
    double time = Now();
    // Handlers may enable or disable actions: the ones enabled now are notified, except those
    // disabled on the way.
    for (InputControl control : {InputControl::PointerPress, InputControl::PointerPosition}) {
        if (control == InputControl::PointerPress ? !actionPressChanged : !actionMoved) continue;
        // Taken afresh for each control, so an action enabled by a press handler can still hear
        // the position change of the same sample.
        snapshot_.assign(actions_.begin(), actions_.end());
        for (std::size_t i = 0; i < snapshot_.size(); ++i)
            if (InputAction* a = snapshot_[i]) {
                try {
                    a->Actuate(control, actionPressed_, actionPosition_, time);
                } catch (const std::exception& e) {
                    Debug::LogException(e);
                }
            }
    }
}

PointerSample InputSystem::lastScheduled() const {
    // The timeline is sorted, so its last element is the latest one waiting.
    if (cursor_ < timeline_.size()) return timeline_.back();
    return PointerSample{Now(), position_, pressed_};
}

namespace {

// Continues from the last waiting sample and is never earlier than it: with one waiting at 3.0 and
// the clock at 2.0, the new sample gets 3.0 and goes in behind it. Press and release calls within
// one frame therefore keep their order.
void DriveTo(Vector2 position, bool down) {
    InputSystem& input = InputSystem::Current();
    PointerSample s = input.lastScheduled();
    s.time = std::max(s.time, Now());
    s.position = position;
    s.down = down;
    input.Schedule(s);
}

}  // namespace

void PointerDriver::Press(Vector2 position) { DriveTo(position, true); }
// Keeps the pressed state, so a move after a press is a drag.
void PointerDriver::Move(Vector2 position) { DriveTo(position, InputSystem::Current().lastScheduled().down); }
void PointerDriver::Release() { DriveTo(InputSystem::Current().lastScheduled().position, false); }

}  // namespace engine
