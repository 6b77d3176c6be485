/*
 * Registers the overlay's configured fields, leaving out the running index, pair count and hide
 * handle, and declares that the hide delay is not negative.
 */
#include "game/ui/StickerOverlayUIComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

ZX_REGISTER(StickerOverlayUIComponent, ZX_BASES(game::IComponent), canvas, animator, stickerImages, text,
            congratsStickers, congratsMessages, autoHideDuration);
ZX_NON_NEGATIVE(StickerOverlayUIComponent, autoHideDuration);

}  // namespace game
