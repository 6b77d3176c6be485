#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/input/InputAction.h"

namespace game {

// The game's input actions: one map "Player" with the pointer press "Tap" and the pointer
// position "TapPos", built from the action text it carries.
class VantorInput {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    class IPlayerActions {
    public:
        virtual void OnTap(const CallbackContext& context) = 0;
        virtual void OnTapPos(const CallbackContext& context) = 0;

    protected:
        ~IPlayerActions() = default;
    };

    // A view of the "Player" map; valid while its VantorInput lives.
    struct PlayerActions {
        VantorInput* m_Wrapper;

        engine::InputAction* Tap() const { return m_Wrapper->m_Player_Tap; }
        engine::InputAction* TapPos() const { return m_Wrapper->m_Player_TapPos; }
        engine::InputActionMap* Get() const { return m_Wrapper->m_Player; }
        void Enable() const { Get()->Enable(); }
        void Disable() const { Get()->Disable(); }
        bool enabled() const { return Get()->enabled(); }
        operator engine::InputActionMap*() const { return Get(); }

        // A receiver already registered, or none, is ignored.
        void AddCallbacks(IPlayerActions* instance) const;
        void RemoveCallbacks(IPlayerActions* instance) const;
        // Drops every registered receiver, then registers this one.
        void SetCallbacks(IPlayerActions* instance) const;
    };

    // The action text, as the engine's input-action JSON.
    static const std::string_view kActionsJson;

    // Throws std::invalid_argument when the text lacks the map or one of its actions.
    VantorInput();
    VantorInput(const VantorInput&) = delete;
    VantorInput& operator=(const VantorInput&) = delete;
    ~VantorInput();

    engine::InputActionAsset* asset() const { return asset_.get(); }
    const std::optional<engine::InputBinding>& bindingMask() const { return asset_->bindingMask(); }
    void set_bindingMask(std::optional<engine::InputBinding> mask) { asset_->set_bindingMask(std::move(mask)); }
    const std::optional<std::vector<engine::InputDevice*>>& devices() const { return asset_->devices(); }
    void set_devices(std::optional<std::vector<engine::InputDevice*>> devices) { asset_->set_devices(std::move(devices)); }
    const std::vector<engine::InputControlScheme>& controlSchemes() const { return asset_->controlSchemes(); }
    const std::vector<engine::InputBinding>& bindings() const { return m_Player->bindings(); }
    bool Contains(const engine::InputAction* action) const;
    // Every action of the asset, map by map.
    std::vector<engine::InputAction*> actions() const;
    // "Action", "Map/Action" or an action id.
    engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    // The index of the first matching binding among its action's bindings, or -1 (action null).
    int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const {
        return asset_->FindBinding(bindingMask, action);
    }

    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }
    // Unregisters every receiver and destroys the asset; the object is unusable afterwards.
    void Dispose();

    PlayerActions Player() { return PlayerActions{this}; }

private:
    struct Registration {
        IPlayerActions* receiver;
        engine::DelegateToken tokens[6];
    };
    void Unsubscribe(const Registration& r);

    std::unique_ptr<engine::InputActionAsset> asset_;
    engine::InputActionMap* m_Player = nullptr;
    std::vector<Registration> m_PlayerActionsCallbackInterfaces;
    engine::InputAction* m_Player_Tap = nullptr;
    engine::InputAction* m_Player_TapPos = nullptr;
};

}  // namespace game
