#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputAction;
class InputActionMap;

// Button: started when pressed, performed right after, canceled when released.
// Value: started at the first change of its control away from the default, performed at that and
// every later change, canceled when the value returns to the default (or the action is disabled).
// PassThrough: performed at every change, never started or canceled by input.
enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// The controls a binding path names; other paths never actuate their action.
enum class InputControl { None, PointerPress, PointerPosition };
InputControl ControlOfPath(std::string_view path);

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string action;
};

class InputAction {
public:
    // What a started, performed or canceled handler receives; valid during the call only.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        // Unscaled runtime time of the pointer sample that caused the notification.
        double time = 0;
        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        template <class T>
        T ReadValue() const {
            return action->ReadValue<T>();
        }
    };

    InputAction(std::string name, InputActionType type, std::string id = {});
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    InputActionPhase phase() const { return phase_; }
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    InputActionMap* actionMap() const { return map_; }

    // Enabling joins the runtime's input; disabling cancels an action in progress.
    void Enable();
    void Disable();

    void AddBinding(std::string path);
    const std::vector<std::string>& bindingPaths() const { return paths_; }

    // Vector2 for position values; float (1 pressed, 0 released) for buttons; the default value
    // once canceled.
    template <class T>
    T ReadValue() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputSystem;
    // Called by the input system with the new state of a control this action is bound to.
    void Actuate(InputControl control, bool pressed, Vector2 position, double time);
    void Notify(InputActionPhase phase, double time);

    std::string name_;
    std::string id_;
    InputActionType type_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    InputActionMap* map_ = nullptr;
    std::vector<std::string> paths_;
    std::vector<InputControl> controls_;
    Vector2 vectorValue_;
    float buttonValue_ = 0;
};

template <>
inline Vector2 InputAction::ReadValue<Vector2>() const {
    return vectorValue_;
}
template <>
inline float InputAction::ReadValue<float>() const {
    return buttonValue_;
}

// A named set of actions that are enabled and disabled together; it owns its actions.
class InputActionMap {
public:
    explicit InputActionMap(std::string name, std::string id = {});
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputAction& AddAction(std::string name, InputActionType type, std::string binding = {}, std::string id = {});
    // By name (case-insensitive) or id; throws std::invalid_argument when missing and asked to.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    void AddBinding(InputBinding binding);

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool enabled() const;

private:
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

// Action maps read from the JSON text of an actions file:
//   {"name": ..., "maps": [{"name", "id", "actions": [{"name", "type", "id"}],
//                           "bindings": [{"name", "id", "path", "action"}]}]}
// "type" is "Button", "Value" or "PassThrough"; other keys are accepted and ignored.
class InputActionAsset {
public:
    // Throws std::invalid_argument naming what is wrong.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // "Action", or "Map/Action".
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;
    void Enable();
    void Disable();
    bool enabled() const;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine
