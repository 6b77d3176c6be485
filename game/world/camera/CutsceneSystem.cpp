/*
 * Takes the first cutscene record that an entity brings, ties the timelines' camera tracks to the
 * live camera, and starts a timeline when the play event names it. Entity setup fills the record
 * and tries the camera binding at once. If the camera rig is not there yet, each play request
 * tries again until one binding succeeds, after which the binding is left alone.
 */
#include "game/world/camera/CutsceneSystem.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/camera/CutsceneComponent.h"

namespace game {

void CutsceneSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&CutsceneSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnPlayCutscene, engine::Bind<&CutsceneSystem::PlayCutscene>(this));
}

void CutsceneSystem::OnSetupEntity(Entity* entity) {
    CutsceneComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The first record is the one kept, so entities set up later are no longer examined.
    Disconnect(gameEvent->OnSetupEntity);
    component->ResetRuntimeData();
    isCameraBound_ = TrySetup();
}

// Needs component to be set: OnSetupEntity assigns it first, and PlayCutscene returns early
// without it.
bool CutsceneSystem::TrySetup() {
    CameraComponent* rig = gameEvent->GetCamera();
    if (!rig || !rig->camera) return false;
    component->mainVCam = rig->camera;
    component->cameraBrain.reset(engine::FindObjectOfType<engine::CameraBrain>());
    // Without a brain the cutscenes still play, with the camera left to its own rig.
    if (component->cameraBrain) BindCameraTracks();
    return true;
}

void CutsceneSystem::BindCameraTracks() {
    engine::CameraBrain* brain = component->cameraBrain.get();
    const std::string& vcamName = component->mainVCam->gameObject().name();
    // Walks the full list and not the dictionary, so players that share an object name are bound
    // as well.
    for (const auto& entry : component->directors) {
        engine::PlayableDirector* director = entry.get();
        if (!director || !director->playableAsset) continue;
        for (const engine::TrackAsset& track : director->playableAsset->GetOutputTracks()) {
            if (track.type != engine::TrackType::VirtualCamera) continue;
            director->SetGenericBinding(track.name, brain);
            // A shot is matched by the name of the main virtual camera's object, so renaming that
            // object leaves the shot unbound.
            for (const engine::TimelineClip& clip : track.clips)
                if (clip.asset == engine::TimelineClipAsset::VirtualCameraShot && clip.shotReference == vcamName)
                    director->SetReferenceValue(clip.shotReference, component->mainVCam.get());
        }
    }
}

void CutsceneSystem::PlayCutscene(std::string name) {
    if (!component) return;
    auto it = component->directorsDictionary.find(name);
    if (it == component->directorsDictionary.end()) return;
    engine::PlayableDirector* director = it->second.get();
    // The dictionary entry can outlive its player, so the reference is resolved on each request.
    if (!director) return;
    // Binding comes before Play so that the camera tracks have their targets when the timeline
    // starts; if it fails again, the timeline plays anyway.
    if (!isCameraBound_) isCameraBound_ = TrySetup();
    director->Play();
}

}  // namespace game
