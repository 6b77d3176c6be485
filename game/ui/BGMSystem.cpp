/*
 * Drives the music source of one component in answer to game events. The component is picked up
 * while entities are being set up, and StartGame then gives its source the first map's clip. Until
 * a component is found, each request is quietly dropped.
 */
#include "game/ui/BGMSystem.h"

#include "corvash/AudioUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/ui/BGMComponent.h"
#include "game/world/maps/Map.h"

namespace game {

void BGMSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&BGMSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnPauseBGM, engine::Bind<&BGMSystem::Pause>(this));
    Connect(gameEvent->OnResumeBGM, engine::Bind<&BGMSystem::Resume>(this));
    Connect(gameEvent->OnChangeBGMVolume, engine::Bind<&BGMSystem::ChangeVolume>(this));
}

void BGMSystem::OnSetupEntity(Entity* entity) {
    BGMComponent* bgm = nullptr;
    if (!entity->TryGetComponent(bgm)) return;
    component = bgm;
    // The first entity with a BGMComponent wins: the system stops listening here, so later ones do
    // not replace it.
    Disconnect(gameEvent->OnSetupEntity);
}

void BGMSystem::StartGame() {
    Map* map = gameEvent->GetFirstMapWhenLoaded();
    engine::AudioSource* source = component ? component->audioSource.get() : nullptr;
    // Without a map, a clip or a source, whatever the source holds stays unchanged.
    if (!map || !map->BGM() || !source) return;
    // A looping source that was playing another clip starts the new one from its beginning.
    const bool wasPlaying = source->isPlaying();
    source->clip = map->BGM();
    // A source that was neither playing nor set to play on awake just receives the clip and is not
    // started here.
    if (wasPlaying || source->playOnAwake) source->Play();
}

void BGMSystem::Pause() {
    if (engine::AudioSource* source = component ? component->audioSource.get() : nullptr) source->Pause();
}

void BGMSystem::Resume() {
    if (engine::AudioSource* source = component ? component->audioSource.get() : nullptr) source->UnPause();
}

void BGMSystem::ChangeVolume(float volume) {
    if (component && component->audioMixer)
        corvash::AudioUtility::SetFloatLog(*component->audioMixer, component->volumeParameterName, volume, 20.0f);
}

}  // namespace game
