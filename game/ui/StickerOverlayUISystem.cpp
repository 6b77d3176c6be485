/*
 * Shows one sticker and message pair per event, cycling through the pairs, and hides it after a
 * delay. Setup binds the first entity that has the overlay and starts it hidden; each show then
 * advances the index, fills the images and text, restarts the animation and replaces the pending
 * hide. The index, pair count and hide handle live in the component.
 */
#include "game/ui/StickerOverlayUISystem.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/ui/StickerOverlayUIComponent.h"

namespace game {

void StickerOverlayUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&StickerOverlayUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowCongratsStickerOverlayUI,
           engine::Bind<&StickerOverlayUISystem::ShowCongratsSticker>(this));
}

void StickerOverlayUISystem::OnDestroy() {
    // The queued hide captures this system, so it is withdrawn before the system goes away.
    if (component && component->handleAutoHide) gameEvent->OnRemoveInvoke(component->handleAutoHide);
}

void StickerOverlayUISystem::OnSetupEntity(Entity* entity) {
    StickerOverlayUIComponent* overlay = nullptr;
    if (!entity->TryGetComponent(overlay)) return;
    component = overlay;
    // One overlay is enough: ending the subscription here keeps later entities from replacing it.
    Disconnect(gameEvent->OnSetupEntity);
    overlay->currentCongratsIndex = -1;
    overlay->handleAutoHide.reset();
    // The shorter list sets the count, so one index fits both: 5 stickers and 3 messages give 3.
    overlay->congratsStickerMaxModulo =
        static_cast<int>(std::min(overlay->congratsStickers.size(), overlay->congratsMessages.size()));
    Hide();
}

void StickerOverlayUISystem::Hide() {
    if (auto* canvas = component->canvas.get()) canvas->set_enabled(false);
    if (auto* animator = component->animator.get()) animator->set_enabled(false);
    component->handleAutoHide.reset();
}

void StickerOverlayUISystem::ShowCongratsSticker() {
    if (!component || component->congratsStickerMaxModulo <= 0) return;
    // Starting from -1, three pairs give 0, 1, 2, then 0 again.
    const int index = (component->currentCongratsIndex + 1) % component->congratsStickerMaxModulo;
    component->currentCongratsIndex = index;
    engine::Sprite* sticker = component->congratsStickers[static_cast<size_t>(index)];
    for (auto& image : component->stickerImages)
        if (image) image->sprite = sticker;
    if (auto* text = component->text.get()) text->text = component->congratsMessages[static_cast<size_t>(index)];
    if (auto* canvas = component->canvas.get()) canvas->set_enabled(true);
    if (auto* animator = component->animator.get()) {
        animator->set_enabled(true);
        animator->Play(StickerOverlayUIComponent::Animation_Show, 0, 0.0f);
    }
    // The earlier hide is cancelled first; otherwise it would close this sticker before its full
    // duration.
    if (component->handleAutoHide) gameEvent->OnRemoveInvoke(component->handleAutoHide);
    component->handleAutoHide =
        std::make_shared<DelayedEvent>(component->autoHideDuration, [this] { Hide(); });
    gameEvent->OnDelayInvoke(component->handleAutoHide);
}

}  // namespace game
