#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine

namespace game {

class EntityComponent;

// The game's fixed sound effects, on the sound entity of the base scene.
struct SFXComponent : IComponent {
    // Seconds between two plays of a burst-prone sound.
    static constexpr float SFX_COOLDOWN_DURATION = 0.05f;

    // Pooled template with an AudioSource and an AutoDisableComponent: one per sound played.
    engine::Ref<EntityComponent> sfxAudioSourcePrefab;
    engine::AudioMixer* audioMixer = nullptr;
    std::string volumeParameterName = "SFXVolume";

    engine::AudioClip* hitSFX = nullptr;
    engine::AudioClip* lastHitSFX = nullptr;
    engine::AudioClip* successCleanSFX = nullptr;
    std::vector<engine::AudioClip*> crumbleSFXs;
    engine::AudioClip* getSFX = nullptr;
    engine::AudioClip* giveSFX = nullptr;
    engine::AudioClip* completeSFX = nullptr;
    engine::AudioClip* successCleanYeySFX = nullptr;
    engine::AudioClip* successSFX = nullptr;
    engine::AudioClip* getMoneySFX = nullptr;
    engine::AudioClip* clickSFX = nullptr;
    engine::AudioClip* upgradeSFX = nullptr;
    engine::AudioClip* getBuffSFX = nullptr;
    engine::AudioClip* loseBuffSFX = nullptr;

    // Seconds; a limited sound plays only while its cooldown is below 0, and they keep falling
    // below 0 while the sound is quiet.
    float hitSFXCooldown = 0.0f;
    float lastHitSFXCooldown = 0.0f;
    float successCleanSFXCooldown = 0.0f;
    float getSFXCooldown = 0.0f;
    float giveSFXCooldown = 0.0f;
};

}  // namespace game
