#include "game/world/player/InputBroadcasterComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

InputBroadcasterComponent::~InputBroadcasterComponent() = default;

void InputBroadcasterComponent::Awake() {
    input = std::make_unique<VantorInput>();
    input->Player().AddCallbacks(this);
}

void InputBroadcasterComponent::OnEnable() {
    if (input) input->Enable();
}

void InputBroadcasterComponent::OnDisable() {
    if (!input) return;
    // Switching the actions off cancels a press under way. While the game is being torn down (a
    // reload with a finger on the screen, as on a travel pad) that release must reach no one:
    // the map scene, unloaded first, has already freed the records it would stop.
    if (IsDestroyPending()) input->Player().RemoveCallbacks(this);
    input->Disable();
}

void InputBroadcasterComponent::OnDestroy() { input.reset(); }

void InputBroadcasterComponent::OnTap(const VantorInput::CallbackContext& context) {
    if (context.started()) {
        if (OnInputTap) OnInputTap();
        tapTime = engine::Time::time();
    } else if (context.canceled()) {
        if (OnInputReleaseTap) OnInputReleaseTap();
        if (engine::Time::time() - tapTime < QUICK_TAP_THRESHOLD && OnInputQuickTap) OnInputQuickTap();
    }
}

void InputBroadcasterComponent::OnTapPos(const VantorInput::CallbackContext& context) {
    if (OnInputTapPos) OnInputTapPos(context.ReadValue<engine::Vector2>());
}

ZX_REGISTER(InputBroadcasterComponent, ZX_BASES(engine::Behaviour));

}  // namespace game
