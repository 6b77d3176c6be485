/*
 * Plays a timeline by turning one time value into effects on bound objects. Tick moves the time
 * and settles what happens at the end, then Evaluate works out each unmuted, bound track afresh
 * from that time, so jumping to another time needs no replay. Stopped and paused directors share
 * the state Paused; started_ tells them apart and decides whether Play begins at initialTime or
 * goes on.
 */
#include "engine/animation/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/TickModule.h"

namespace engine {
namespace {
GameObject* ObjectOf(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return nullptr;
}
// Tries the object itself first, so a binding to one particular component is used as it is. A null
// object falls through both casts and gives null.
template <class T>
T* ComponentOf(Object* o) {
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if (GameObject* go = ObjectOf(o)) return go->GetComponent<T>();
    return nullptr;
}
}  // namespace

// A positive fixedDuration wins; otherwise the latest clip end counts, so clips ending at 2 and 5
// give 5, and no clips give 0.
double TimelineAsset::duration() const {
    if (fixedDuration > 0.0) return fixedDuration;
    double end = 0.0;
    for (const auto& t : tracks)
        for (const auto& c : t.clips) end = std::max(end, c.end());
    return end;
}

// Playback state and the three delegates are left out, so a copy starts stopped at time 0.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      playableAsset(other.playableAsset),
      playOnAwake(other.playOnAwake),
      extrapolationMode(other.extrapolationMode),
      timeUpdateMode(other.timeUpdateMode),
      initialTime(other.initialTime),
      bindings(other.bindings),
      references(other.references) {}

PlayableDirector::~PlayableDirector() { TickModule<PlayableDirector>::Remove(*this); }

void PlayableDirector::Awake() {
    if (playOnAwake && playableAsset && isActiveAndEnabled()) Play();
}

void PlayableDirector::OnEnable() { TickModule<PlayableDirector>::Add(*this); }

void PlayableDirector::OnDisable() { TickModule<PlayableDirector>::Remove(*this); }

void PlayableDirector::Play(TimelineAsset* asset) {
    if (asset != playableAsset) {
        // Must come before the swap: Stop releases cameras by walking the tracks of the asset
        // still set.
        Stop();
        playableAsset = asset;
    }
    Play();
}

void PlayableDirector::Play() {
    if (!playableAsset) return;
    // Overwrites a time set while stopped; after Pause the current time is kept.
    if (!started_) time_ = initialTime;
    started_ = true;
    state_ = PlayState::Playing;
    Evaluate();
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (started_ && state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    if (!started_) return;
    // Cleared before `stopped` is raised, so a handler may call Play, and a nested Stop returns at
    // once.
    started_ = false;
    state_ = PlayState::Paused;
    time_ = 0.0;
    ReleaseCameras();
    stopped.Invoke(*this);
}

void PlayableDirector::ReleaseCameras() {
    if (!playableAsset) return;
    // Muted tracks are included, unlike in Evaluate, so one muted during a shot still gives its
    // camera back. Activation tracks are not undone.
    for (const TrackAsset& track : playableAsset->tracks) {
        if (track.type != TrackType::VirtualCamera) continue;
        if (auto* brain = ComponentOf<CameraBrain>(GetGenericBinding(track.name))) brain->ClearOverride();
    }
}

void PlayableDirector::Tick(float deltaTime, float unscaledDeltaTime) {
    if (state_ != PlayState::Playing || timeUpdateMode == DirectorUpdateMode::Manual) return;
    time_ += timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDeltaTime : deltaTime;
    const double end = duration();
    if (time_ >= end) {
        switch (extrapolationMode) {
            case DirectorWrapMode::Hold: time_ = end; break;
            // Keeps the overshoot: with length 4, time 4.5 becomes 0.5. Zero length is split off
            // because fmod by 0 gives NaN.
            case DirectorWrapMode::Loop: time_ = end > 0.0 ? std::fmod(time_, end) : 0.0; break;
            case DirectorWrapMode::None:
                time_ = end;
                Evaluate();
                Stop();
                // Going on would evaluate the tracks at time 0, just after Stop.
                return;
        }
    }
    Evaluate();
}

void PlayableDirector::Evaluate() {
    if (!playableAsset) return;
    for (const TrackAsset& track : playableAsset->tracks) {
        if (track.muted) continue;
        Object* bound = GetGenericBinding(track.name);
        if (!bound) continue;
        const TimelineClip* covering = nullptr;
        // There is no early exit, so where clips overlap the last one listed wins.
        for (const TimelineClip& c : track.clips)
            if (c.Covers(time_)) covering = &c;
        switch (track.type) {
            case TrackType::Activation:
                if (GameObject* go = ObjectOf(bound)) go->SetActive(covering != nullptr);
                break;
            case TrackType::VirtualCamera:
                if (auto* brain = ComponentOf<CameraBrain>(bound)) {
                    VirtualCamera* shot = nullptr;
                    if (covering && covering->asset == TimelineClipAsset::VirtualCameraShot)
                        shot = ComponentOf<VirtualCamera>(GetReferenceValue(covering->shotReference));
                    if (shot) {
                        brain->SetOverride(shot);
                    } else {
                        brain->ClearOverride();
                    }
                }
                break;
            default: break;
        }
    }
}

void PlayableDirector::SetGenericBinding(std::string_view track, Object* target) {
    for (auto& b : bindings)
        if (b.track == track) {
            b.target.reset(target);
            return;
        }
    bindings.push_back({std::string(track), Ref<Object>(target)});
}

Object* PlayableDirector::GetGenericBinding(std::string_view track) const {
    for (const auto& b : bindings)
        if (b.track == track) return b.target.get();
    return nullptr;
}

void PlayableDirector::SetReferenceValue(std::string_view name, Object* value) {
    for (auto& r : references)
        if (r.name == name) {
            r.value.reset(value);
            return;
        }
    references.push_back({std::string(name), Ref<Object>(value)});
}

Object* PlayableDirector::GetReferenceValue(std::string_view name, bool* isValid) const {
    for (const auto& r : references)
        if (r.name == name) {
            // A listed name can still report false, as the flag comes from the reference and not
            // from finding the entry.
            if (isValid) *isValid = static_cast<bool>(r.value);
            return r.value.get();
        }
    if (isValid) *isValid = false;
    return nullptr;
}

// Removes the entry itself, whereas setting a null value keeps it listed.
void PlayableDirector::ClearReferenceValue(std::string_view name) {
    references.erase(std::remove_if(references.begin(), references.end(),
                                    [&](const ExposedReference& r) { return r.name == name; }),
                     references.end());
}

}  // namespace engine
