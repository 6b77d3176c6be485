/*
 * Registers the next-map panel's authored fields and declares sfxSuccessDelay non-negative; the
 * two runtime flags are left out.
 */
#include "game/world/ui/NextMapUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/maps/MapDatabase.h"

namespace game {

ZX_REGISTER(NextMapUIComponent, ZX_BASES(game::IComponent), mapDatabase, canvas, panelAnimator, panelCanvasGroup,
            starImages, starSprite, starFadedSprite, nextButton, replayButton, sfxSuccessDelay);
ZX_NON_NEGATIVE(NextMapUIComponent, sfxSuccessDelay);

}  // namespace game
