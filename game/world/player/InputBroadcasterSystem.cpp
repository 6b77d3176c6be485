/*
 * Forwards the component's pointer events to the game event bus, holding back positions while
 * nothing is pressed. SetupEvents subscribes one handler per event and OnDestroy removes the same
 * four. In between, isTapping, set by the press and cleared by the release, decides whether a
 * position goes through.
 */
#include "game/world/player/InputBroadcasterSystem.h"

#include "game/framework/GameEvent.h"
#include "game/world/player/InputBroadcasterComponent.h"

namespace game {

InputBroadcasterSystem::InputBroadcasterSystem(InputBroadcasterComponent* component) : component(component) {}

InputBroadcasterSystem::~InputBroadcasterSystem() = default;

void InputBroadcasterSystem::SetupEvents() {
    if (!component) return;
    component->OnInputTap += engine::Bind<&InputBroadcasterSystem::OnInputClick>(this);
    component->OnInputReleaseTap += engine::Bind<&InputBroadcasterSystem::OnInputReleaseClick>(this);
    component->OnInputTapPos += engine::Bind<&InputBroadcasterSystem::OnInputPos>(this);
    component->OnInputQuickTap += engine::Bind<&InputBroadcasterSystem::OnInputQuickTap>(this);
}

void InputBroadcasterSystem::OnDestroy() {
    // The scene script may outlive the systems (a host destroyed first) or go before them.
    if (!component) return;
    // Each binding has to name the same handler and object as in SetupEvents, or the subscription
    // would stay behind and call a destroyed system.
    component->OnInputTap -= engine::Bind<&InputBroadcasterSystem::OnInputClick>(this);
    component->OnInputReleaseTap -= engine::Bind<&InputBroadcasterSystem::OnInputReleaseClick>(this);
    component->OnInputTapPos -= engine::Bind<&InputBroadcasterSystem::OnInputPos>(this);
    component->OnInputQuickTap -= engine::Bind<&InputBroadcasterSystem::OnInputQuickTap>(this);
}

void InputBroadcasterSystem::OnInputClick() {
    // Set before the event goes out, so a position raised from inside a press listener already
    // passes.
    isTapping = true;
    gameEvent->OnInputTap();
}

void InputBroadcasterSystem::OnInputReleaseClick() {
    isTapping = false;
    gameEvent->OnInputReleaseTap();
}

void InputBroadcasterSystem::OnInputPos(engine::Vector2 position) {
    if (isTapping && gameEvent->OnInputTapPos) gameEvent->OnInputTapPos(position);
}

void InputBroadcasterSystem::OnInputQuickTap() {
    // The component raises this after the release, so isTapping is already false here.
    gameEvent->OnInputQuickTap();
}

}  // namespace game
