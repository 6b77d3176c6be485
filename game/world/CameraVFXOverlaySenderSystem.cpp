/*
 * Answers a trigger event by picking an overlay sprite and colour from the sender and passing them
 * on to the camera effect event.
 */
#include "game/world/CameraVFXOverlaySenderSystem.h"

#include "corvash/ListUtility.h"
#include "game/framework/GameEvent.h"
#include "game/world/CameraVFXOverlaySenderComponent.h"

namespace game {

void CameraVFXOverlaySenderSystem::SetupEvents() {
    gameEvent->OnTriggerCameraVFXOverlaySender += engine::Bind<&CameraVFXOverlaySenderSystem::Send>(this);
}

void CameraVFXOverlaySenderSystem::OnDestroy() {
    // Removes the binding that SetupEvents added with +=, so the event does not call a destroyed
    // system.
    if (gameEvent) gameEvent->OnTriggerCameraVFXOverlaySender -= engine::Bind<&CameraVFXOverlaySenderSystem::Send>(this);
}

void CameraVFXOverlaySenderSystem::Send(CameraVFXOverlaySenderComponent* sender) {
    // Both lists need an entry, since a random index into an empty one would be out of range.
    if (!sender || sender->overlaySprites.empty() || sender->overlayColors.empty()) return;
    engine::Sprite* sprite = sender->overlaySprites[static_cast<size_t>(corvash::ListUtility::GetRandomIndex(sender->overlaySprites))];
    // Drawn separately from the sprite, so any sprite can appear with any colour.
    const engine::Color color = sender->overlayColors[static_cast<size_t>(corvash::ListUtility::GetRandomIndex(sender->overlayColors))];
    if (gameEvent->OnPlayCameraVFXCustomOverlay) gameEvent->OnPlayCameraVFXCustomOverlay(sprite, color);
}

}  // namespace game
