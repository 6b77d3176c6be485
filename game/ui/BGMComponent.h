#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

// The music: one looping source whose clip follows the current map.
struct BGMComponent : IComponent {
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioMixer* audioMixer = nullptr;
    std::string volumeParameterName = "BGMVolume";
};

}  // namespace game
