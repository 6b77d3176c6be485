// Content registration of the audio classes with their authored fields.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ZX_REGISTER(AudioClip, ZX_NO_BASES, length);
ZX_NON_NEGATIVE(AudioClip, length);
ZX_REGISTER(ExposedParameter, ZX_NO_BASES, name, value);
ZX_REGISTER(AudioMixer, ZX_NO_BASES, exposedParameters);
ZX_REGISTER(AudioMixerGroup, ZX_NO_BASES, audioMixer);
ZX_REGISTER(AudioSource, ZX_BASES(Behaviour), clip, outputAudioMixerGroup, playOnAwake, loop, mute, volume, pitch,
            spatialBlend);

}  // namespace engine
