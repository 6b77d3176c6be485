/*
 * Registers the music component's source, mixer and volume parameter name with the type registry.
 */
#include "game/ui/BGMComponent.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BGMComponent, ZX_BASES(game::IComponent), audioSource, audioMixer, volumeParameterName);

}  // namespace game
