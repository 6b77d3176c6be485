/*
 * Registers the sound record's clips, source template, mixer and mixer parameter name with the
 * type registry; the running cooldowns are left out of the list.
 */
#include "game/ui/SFXComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER(SFXComponent, ZX_BASES(game::IComponent), sfxAudioSourcePrefab, audioMixer, volumeParameterName, hitSFX,
            lastHitSFX, successCleanSFX, crumbleSFXs, getSFX, giveSFX, completeSFX, successCleanYeySFX, successSFX,
            getMoneySFX, clickSFX, upgradeSFX, getBuffSFX, loseBuffSFX);

}  // namespace game
