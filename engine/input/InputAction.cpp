/*
 * Turns pointer samples into started, performed and canceled events on named actions, grouped in
 * maps that an asset builds from JSON. Actuate() takes a control's new state, drops it unless a
 * binding in use names that control, stores the value and moves the phase through Notify(). The
 * asset's binding mask and device list decide which bindings are in use, and FilterBindings()
 * reapplies them when either is set or a binding is added. Handlers run synchronously and may
 * change the phase, so code after a Notify() checks phase_ again before relying on it.
 */
#include "engine/input/InputAction.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "engine/runtime/RuntimeState.h"

namespace engine {
namespace {

// The size test comes first because std::equal reads as many characters from b as a holds. The
// casts keep negative char values out of std::tolower, where they are undefined.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether two ';'-separated lists share an entry (ignoring case).
bool ShareGroup(std::string_view a, std::string_view b) {
    // Calls fn on the entries of a list until one returns true. Empty entries are skipped, so
    // "A;;B" yields A and B; spaces are not trimmed.
    auto each = [](std::string_view list, auto&& fn) {
        while (!list.empty()) {
            size_t end = list.find(';');
            std::string_view item = list.substr(0, end);
            if (!item.empty() && fn(item)) return true;
            // Without this break, npos + 1 would wrap to 0 and remove_prefix would remove nothing,
            // looping forever on the last entry.
            if (end == std::string_view::npos) break;
            list.remove_prefix(end + 1);
        }
        return false;
    };
    return each(a, [&](std::string_view x) { return each(b, [&](std::string_view y) { return EqualsIgnoreCase(x, y); }); });
}

}  // namespace

InputBinding InputBinding::MaskByGroup(std::string group) {
    InputBinding mask;
    mask.groups = std::move(group);
    return mask;
}

// A mask with no field set matches every binding. A mask with groups "Touch;Pen" matches a binding
// in "pen;Mouse", but never one with no groups.
bool InputBinding::Matches(const InputBinding& binding) const {
    if (!path.empty() && !EqualsIgnoreCase(path, binding.path)) return false;
    if (!name.empty() && !EqualsIgnoreCase(name, binding.name)) return false;
    if (!action.empty() && !EqualsIgnoreCase(action, binding.action)) return false;
    if (!id.empty() && id != binding.id) return false;
    if (!groups.empty() && !ShareGroup(groups, binding.groups)) return false;
    return true;
}

bool InputDevice::Owns(std::string_view path) const {
    // The shortest path accepted is the bare layout in brackets: for "Pointer", 7 + 2 = 9
    // characters. This bound also keeps the index into rest below within range.
    if (path.size() < layout_.size() + 2 || path.front() != '<') return false;
    std::string_view rest = path.substr(1);
    // The closing bracket must follow the layout directly, so "<PointerX>/press" is not owned by
    // "Pointer": rest[7] is 'X'.
    return EqualsIgnoreCase(rest.substr(0, layout_.size()), layout_) && rest[layout_.size()] == '>';
}

InputDevice& InputDevice::pointer() {
    static InputDevice device("Pointer");
    return device;
}

// The whole path is compared, ignoring case. A binding with another path is still stored, but its
// None control starts no action.
InputControl ControlOfPath(std::string_view path) {
    if (EqualsIgnoreCase(path, "<Pointer>/press")) return InputControl::PointerPress;
    if (EqualsIgnoreCase(path, "<Pointer>/position")) return InputControl::PointerPosition;
    return InputControl::None;
}

InputAction::InputAction(std::string name, InputActionType type, std::string id)
    : name_(std::move(name)), id_(std::move(id)), type_(type) {}

// Leaves the input system without raising canceled, unlike Disable(). Existing() may give null, in
// which case there is nothing to leave.
InputAction::~InputAction() {
    if (enabled())
        if (auto* s = InputSystem::Existing()) s->Disable(*this);
}

void InputAction::AddBinding(std::string path) { AddBinding(InputBinding{"", "", std::move(path), name_, ""}); }

void InputAction::AddBinding(InputBinding binding) {
    // controls_, paths_, bindings_ and inUse_ run in parallel: index i means the same binding in
    // all four. The path is read twice here before the binding is moved from.
    controls_.push_back(ControlOfPath(binding.path));
    paths_.push_back(binding.path);
    bindings_.push_back(std::move(binding));
    inUse_.push_back(true);
    if (map_ && map_->asset()) FilterBindings(map_->asset()->bindingMask(), map_->asset()->devices());
}

void InputAction::FilterBindings(const std::optional<InputBinding>& mask,
                                 const std::optional<std::vector<InputDevice*>>& devices) {
    bool lost = false;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        // No device list admits every binding, while a list that is present but empty admits none.
        bool use = (!mask || mask->Matches(b)) &&
                   (!devices || std::any_of(devices->begin(), devices->end(),
                                            [&](const InputDevice* d) { return d && d->Owns(b.path); }));
        // Compares with the old flag, so it must run before inUse_[i] is overwritten.
        lost = lost || (inUse_[i] && !use);
        inUse_[i] = use;
    }
    bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    if (lost && inProgress) {
        // The values are cleared before the notification so that canceled handlers already read
        // the default.
        vectorValue_ = Vector2::zero();
        buttonValue_ = 0;
        Notify(InputActionPhase::Canceled, Runtime::exists() ? Runtime::current().state().unscaledTime : 0);
        // If a handler disabled the action, its phase is Disabled by now and must not be put back
        // to Waiting.
        if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    }
}

void InputAction::Enable() {
    // An action already enabled keeps its phase, so a repeated call does not interrupt a press
    // under way.
    if (enabled()) return;
    phase_ = InputActionPhase::Waiting;
    InputSystem::Current().Enable(*this);
}

void InputAction::Disable() {
    if (!enabled()) return;
    if (auto* s = InputSystem::Existing()) s->Disable(*this);
    // Taken before Notify(), which overwrites phase_.
    bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // A canceled action reads its default value, however it was canceled.
    vectorValue_ = Vector2::zero();
    buttonValue_ = 0;
    if (inProgress) Notify(InputActionPhase::Canceled, Runtime::exists() ? Runtime::current().state().unscaledTime : 0);
    // Set last, so enabled() is still true inside the canceled handler. A nested Disable() from
    // there finds the phase Canceled and raises no second event.
    phase_ = InputActionPhase::Disabled;
}

void InputAction::Notify(InputActionPhase phase, double time) {
    // Stored before the handlers run, so they see the new phase on the action, and any change they
    // make to it survives the call.
    phase_ = phase;
    CallbackContext ctx{this, phase, time};
    switch (phase) {
        case InputActionPhase::Started: started(ctx); break;
        case InputActionPhase::Performed: performed(ctx); break;
        case InputActionPhase::Canceled: canceled(ctx); break;
        default: break;
    }
}

void InputAction::Actuate(InputControl control, bool pressed, Vector2 position, double time) {
    if (!enabled()) return;
    bool bound = false;
    // One binding in use on this control is enough; several on the same control still give one
    // update.
    for (size_t i = 0; i < controls_.size() && !bound; ++i) bound = controls_[i] == control && inUse_[i];
    if (!bound) return;
    bool actuated;
    if (control == InputControl::PointerPress) {
        buttonValue_ = pressed ? 1.0f : 0.0f;
        vectorValue_ = Vector2(buttonValue_, 0);
        actuated = pressed;
    } else {
        // The position (0, 0) counts as the default value: it reads as 0 for float and ends an
        // action in progress.
        vectorValue_ = position;
        buttonValue_ = position == Vector2::zero() ? 0.0f : 1.0f;
        actuated = position != Vector2::zero();
    }
    // A handler may disable the action; each step checks that it is still in play.
    if (type_ == InputActionType::PassThrough) {
        // The phase stays Performed afterwards, so disabling a PassThrough action that has
        // received input does raise canceled.
        Notify(InputActionPhase::Performed, time);
        return;
    }
    bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // For a Value action, positions (3, 4), (5, 6), (0, 0) give started and performed, then
    // performed, then canceled. A Button repeating its pressed state while in progress matches no
    // branch and raises nothing.
    if (actuated && !inProgress) {
        Notify(InputActionPhase::Started, time);
        if (phase_ == InputActionPhase::Started) Notify(InputActionPhase::Performed, time);
    } else if (actuated && type_ == InputActionType::Value) {
        Notify(InputActionPhase::Performed, time);
    } else if (!actuated && inProgress) {
        Notify(InputActionPhase::Canceled, time);
        if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    }
}

InputActionMap::InputActionMap(std::string name, std::string id) : name_(std::move(name)), id_(std::move(id)) {}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string binding, std::string id) {
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type, std::move(id)));
    InputAction& a = *actions_.back();
    // Must precede AddBinding(), since the action reaches the asset's mask and devices through
    // this pointer.
    a.map_ = this;
    if (!binding.empty()) AddBinding({"", "", std::move(binding), a.name(), ""});
    return a;
}

void InputActionMap::AddBinding(InputBinding binding) {
    // The action gets a copy and the map keeps the original. A binding whose action is not found
    // stays in the map's list only.
    if (InputAction* a = FindAction(binding.action)) a->AddBinding(binding);
    bindings_.push_back(std::move(binding));
}

// The first match in the order of adding wins. An empty id never matches, so actions without ids
// are found by name alone.
InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& a : actions_)
        if (EqualsIgnoreCase(a->name(), nameOrId) || (!a->id().empty() && a->id() == nameOrId)) return a.get();
    if (throwIfNotFound)
        throw std::invalid_argument("No action '" + std::string(nameOrId) + "' in map '" + name_ + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // reports as std::invalid_argument.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::invalid_argument("Input actions: not a JSON object");
    // A missing key or a value that is not a string reads as an empty string.
    auto str = [](const nlohmann::json& o, const char* key) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto asset = std::make_unique<InputActionAsset>();
    asset->name_ = str(j, "name");
    auto maps = j.find("maps");
    if (maps == j.end() || !maps->is_array()) throw std::invalid_argument("Input actions: no \"maps\" array");
    for (const auto& m : *maps) {
        if (!m.is_object()) throw std::invalid_argument("Input actions: a map is not an object");
        auto map = std::make_unique<InputActionMap>(str(m, "name"), str(m, "id"));
        if (auto actions = m.find("actions"); actions != m.end() && actions->is_array())
            for (const auto& a : *actions) {
                std::string type = str(a, "type");
                InputActionType t;
                // Type names are case-sensitive, and a missing type is rejected like an unknown
                // one.
                if (type == "Button") t = InputActionType::Button;
                else if (type == "Value") t = InputActionType::Value;
                else if (type == "PassThrough") t = InputActionType::PassThrough;
                else throw std::invalid_argument("Input actions: action '" + str(a, "name") + "' has type '" + type + "'");
                map->AddAction(str(a, "name"), t, {}, str(a, "id"));
            }
        // Read after the actions, because AddBinding() looks up the action by name or id and would
        // not find one added later.
        if (auto bindings = m.find("bindings"); bindings != m.end() && bindings->is_array())
            for (const auto& b : *bindings)
                map->AddBinding({str(b, "name"), str(b, "id"), str(b, "path"), str(b, "action"), str(b, "groups")});
        // The asset lives on the heap, so this pointer stays valid when the unique_ptr is
        // returned.
        map->asset_ = asset.get();
        asset->maps_.push_back(std::move(map));
    }
    if (auto schemes = j.find("controlSchemes"); schemes != j.end()) {
        // Scheme data may be absent, but unlike "actions" and "bindings" a value of the wrong kind
        // throws instead of being skipped.
        if (!schemes->is_array()) throw std::invalid_argument("Input actions: \"controlSchemes\" is not an array");
        for (const auto& c : *schemes) {
            if (!c.is_object()) throw std::invalid_argument("Input actions: a control scheme is not an object");
            InputControlScheme scheme{str(c, "name"), str(c, "bindingGroup"), {}};
            if (auto devices = c.find("devices"); devices != c.end() && devices->is_array())
                for (const auto& d : *devices) {
                    if (!d.is_object()) throw std::invalid_argument("Input actions: a device requirement is not an object");
                    auto flag = [&d](const char* key) {
                        auto it = d.find(key);
                        return it != d.end() && it->is_boolean() && it->get<bool>();
                    };
                    scheme.deviceRequirements.push_back({str(d, "devicePath"), flag("isOptional"), flag("isOR")});
                }
            asset->controlSchemes_.push_back(std::move(scheme));
        }
    }
    return asset;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) {
            const auto& bindings = a->bindings();
            for (size_t i = 0; i < bindings.size(); ++i)
                if (mask.Matches(bindings[i])) {
                    action = a.get();
                    return static_cast<int>(i);
                }
        }
    return -1;
}

void InputActionAsset::set_bindingMask(std::optional<InputBinding> mask) {
    // Stored before filtering, which reads the member. Canceled handlers may run before this
    // returns.
    bindingMask_ = std::move(mask);
    FilterBindings();
}

void InputActionAsset::set_devices(std::optional<std::vector<InputDevice*>> devices) {
    // The asset does not own the devices. The pointers are used again whenever bindings are
    // filtered, so they must outlive their stay in this list.
    devices_ = std::move(devices);
    FilterBindings();
}

void InputActionAsset::FilterBindings() {
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) a->FilterBindings(bindingMask_, devices_);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& m : maps_)
        if (EqualsIgnoreCase(m->name(), nameOrId) || (!m->id().empty() && m->id() == nameOrId)) return m.get();
    if (throwIfNotFound) throw std::invalid_argument("No action map '" + std::string(nameOrId) + "' in asset");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name, bool throwIfNotFound) const {
    // Only the first slash splits: "Map/a/b" looks for "a/b" in "Map". A name with a slash is not
    // searched for in other maps; one without takes the first match in map order.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        if (InputActionMap* m = FindActionMap(name.substr(0, slash)))
            if (InputAction* a = m->FindAction(name.substr(slash + 1))) return a;
    } else {
        for (const auto& m : maps_)
            if (InputAction* a = m->FindAction(name)) return a;
    }
    if (throwIfNotFound) throw std::invalid_argument("No action '" + std::string(name) + "' in asset");
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
    return std::any_of(maps_.begin(), maps_.end(), [](const auto& m) { return m->enabled(); });
}

}  // namespace engine
