#pragma once
// A behaviour that writes every lifecycle call it receives to one shared log as "<label>.<Call>".
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace zx::test {

inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

inline long CountOf(std::string_view line) {
    const auto& log = CallLog();
    return std::count(log.begin(), log.end(), line);
}

inline long IndexOf(std::string_view line) {
    const auto& log = CallLog();
    auto it = std::find(log.begin(), log.end(), line);
    return it == log.end() ? -1 : it - log.begin();
}

class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    // Labelled before it is attached, since attaching to an active object wakes it at once.
    Recorder(std::string l, std::function<void(Recorder&, std::string_view)> hook)
        : label(std::move(l)), on(std::move(hook)) {}

    std::string label = "r";
    // Runs after the call was logged, with the call's name.
    std::function<void(Recorder&, std::string_view)> on;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(std::string_view call) {
        CallLog().push_back(label + "." + std::string(call));
        if (on) on(*this, call);
    }
};

inline Recorder& AddRecorder(engine::GameObject& go, std::string label,
                             std::function<void(Recorder&, std::string_view)> on = {}) {
    return go.AddComponent<Recorder>(std::move(label), std::move(on));
}

}  // namespace zx::test
