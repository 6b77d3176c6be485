#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct StickerOverlayUIComponent;

// Flashes the next congratulation sticker in turn and hides it after a few seconds.
class StickerOverlayUISystem : public AGameSystem {
public:
    StickerOverlayUIComponent* component = nullptr;

    void SetupEvents() override;
    void OnDestroy() override;

    // Does nothing while there is no complete sticker and message pair.
    void ShowCongratsSticker();

private:
    void OnSetupEntity(Entity* entity);
    void Hide();
};

}  // namespace game
