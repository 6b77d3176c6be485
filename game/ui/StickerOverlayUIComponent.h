#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"
#include "game/framework/InvokerEvents.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The congratulation sticker flashed after cleaned spots; stickers and messages pair by index.
struct StickerOverlayUIComponent : IComponent {
    static constexpr const char* Animation_Show = "show";

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Image>> stickerImages;
    engine::Ref<engine::Text> text;
    std::vector<engine::Sprite*> congratsStickers;
    std::vector<std::string> congratsMessages;
    // Seconds.
    float autoHideDuration = 3.0f;

    int currentCongratsIndex = -1;
    // The number of complete sticker and message pairs.
    int congratsStickerMaxModulo = 0;
    std::shared_ptr<DelayedEvent> handleAutoHide;
};

}  // namespace game
