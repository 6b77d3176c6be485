/*
 * Answers a sender's request by drawing from its lists and passing the result on as a custom
 * overlay event.
 */
#include "game/world/camera/CameraVFXOverlaySenderSystem.h"

#include "corvash/ListUtility.h"
#include "game/framework/GameEvent.h"
#include "game/world/camera/CameraVFXOverlaySenderComponent.h"

namespace game {

void CameraVFXOverlaySenderSystem::SetupEvents() {
    Connect(gameEvent->OnTriggerCameraVFXOverlaySender, engine::Bind<&CameraVFXOverlaySenderSystem::Send>(this));
}

void CameraVFXOverlaySenderSystem::Send(CameraVFXOverlaySenderComponent* sender) {
    if (!sender || sender->overlaySprites.empty() || sender->overlayColors.empty()) return;
    // Two separate draws, so any sprite can meet any colour; the check above guarantees that both
    // lists have an element.
    engine::Sprite* sprite = corvash::ListUtility::GetRandom(sender->overlaySprites);
    const engine::Color color = corvash::ListUtility::GetRandom(sender->overlayColors);
    gameEvent->OnPlayCameraVFXCustomOverlay(sprite, color);
}

}  // namespace game
