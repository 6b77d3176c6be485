#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputAction;
class InputActionMap;
class InputActionAsset;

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
    // The binding groups (control scheme names) it belongs to, separated by ';'.
    std::string groups;

    // A mask matching the bindings of one binding group.
    static InputBinding MaskByGroup(std::string group);
    // Used as a mask: every field that is not empty must match `binding`; path, name, action and
    // groups ignore case, the id is exact, and groups match when the two share one group.
    bool Matches(const InputBinding& binding) const;
};

// A device whose controls bindings name by its layout: "<Pointer>/press" is a control of the
// device of layout "Pointer". The engine reads one device, the generic pointer (a finger or a mouse).
class InputDevice {
public:
    explicit InputDevice(std::string layout) : layout_(std::move(layout)) {}
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& layout() const { return layout_; }
    // True when the binding path names a control of this device.
    bool Owns(std::string_view path) const;

    static InputDevice& pointer();

private:
    std::string layout_;
};

// A named set of device requirements; bindings join it through their groups.
struct InputControlScheme {
    struct DeviceRequirement {
        std::string controlPath;  // e.g. "<Pointer>"
        bool isOptional = false;
        // Satisfied together with the requirement before it, when either is met.
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> deviceRequirements;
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
    // Its bindings, in the order they were added (with this action's name).
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // False for a binding that the asset's binding mask or device list leaves out: it does not
    // actuate the action.
    bool IsBindingInUse(std::size_t index) const { return inUse_.at(index); }

    // Vector2 for position values; float (1 pressed, 0 released) for buttons; the default value
    // once canceled.
    template <class T>
    T ReadValue() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend class InputSystem;
    void AddBinding(InputBinding binding);
    // Called by the input system with the new state of a control this action is bound to.
    void Actuate(InputControl control, bool pressed, Vector2 position, double time);
    void Notify(InputActionPhase phase, double time);
    // Keeps the bindings that match the mask and whose device is listed (no mask or no list:
    // every binding). An action under way that loses a binding is canceled, since the control
    // that would end it may be the one left out.
    void FilterBindings(const std::optional<InputBinding>& mask, const std::optional<std::vector<InputDevice*>>& devices);

    std::string name_;
    std::string id_;
    InputActionType type_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    InputActionMap* map_ = nullptr;
    std::vector<std::string> paths_;
    std::vector<InputBinding> bindings_;
    std::vector<InputControl> controls_;
    std::vector<bool> inUse_;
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
    // The asset that holds the map; null for a map of its own.
    InputActionAsset* asset() const { return asset_; }

private:
    friend class InputActionAsset;
    InputActionAsset* asset_ = nullptr;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

// Action maps read from the JSON text of an actions file:
//   {"name": ..., "maps": [{"name", "id", "actions": [{"name", "type", "id"}],
//                           "bindings": [{"name", "id", "path", "action", "groups"}]}],
//    "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional", "isOR"}]}]}
// "type" is "Button", "Value" or "PassThrough"; other keys are accepted and ignored.
class InputActionAsset {
public:
    // Throws std::invalid_argument naming what is wrong.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // "Action", or "Map/Action".
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;
    // The first binding that `mask` matches, action by action in map order: its index among its
    // action's bindings, with `action` set; -1 with `action` null when none matches.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    void Enable();
    void Disable();
    bool enabled() const;

    // Only the bindings that match the mask actuate the actions; none: all of them.
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void set_bindingMask(std::optional<InputBinding> mask);
    // Only the bindings of these devices actuate the actions; none: every device.
    const std::optional<std::vector<InputDevice*>>& devices() const { return devices_; }
    void set_devices(std::optional<std::vector<InputDevice*>> devices);

private:
    void FilterBindings();

    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> controlSchemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<InputDevice*>> devices_;
};

}  // namespace engine
