/*
 * Registers the quest bar's authored fields by name; the camera, target fill and cached world
 * point are runtime state and stay out.
 */
#include "game/progression/QuestUIComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(QuestUIComponent, ZX_BASES(game::IComponent), animator, iconImage, text, fillText, fillImage, fillSpeed,
            flyingIconAnimator, completeSFX, getCoinSFX, testIcon, testItem);
ZX_NON_NEGATIVE(QuestUIComponent, fillSpeed);

}  // namespace game
