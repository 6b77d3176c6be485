/*
 * Registers the pack screen's authored fields by name; the fields left out, such as isShowing,
 * ripEvent and cards, are run-time state that OpenCollectionPackUISystem resets in Setup.
 */
#include "game/shop/OpenCollectionPackUIComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/shop/CollectionRarityDataList.h"
#include "game/shop/OpenCollectionPack_Card.h"
#include "game/ui/AnimationEventBroadcaster.h"

namespace game {

ZX_REGISTER(OpenCollectionPackUIComponent, ZX_BASES(game::IComponent), canvas, rarityDataList, cardPrefab,
            resCardPrefab, ripDuration, animator, animationEvent, canvasGroup, objectToGrindImage, packVFXParent,
            packHeadImage, packBodyImage, holdToOpenButton, cardInitialPos, preferredParentRowCount,
            preferredCardCountPerRow, cardParentRows, hideButton, vfxConfetti, resCountImages);
// A delay cannot be negative: DownHoldToOpenButton schedules the rip this many seconds after the
// press.
ZX_NON_NEGATIVE(OpenCollectionPackUIComponent, ripDuration);

}  // namespace game
