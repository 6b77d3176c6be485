/*
 * Keeps the playback time of audio sources and implements the parameter lookups of the mixer. A
 * single clock module holds the enabled sources; its Advance ticks them, and Tick moves the clip
 * time on and runs the one-shots down. Sources join in OnEnable and leave in OnDisable or their
 * destructor, even while a tick is under way. No sound is produced here: the state is times, flags
 * and records.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeState.h"

namespace engine {
namespace {

// Advances the playing sources in step 4.
class AudioClock final : public RuntimeModule {
public:
    std::vector<AudioSource*> sources;
    bool advancing = false;
    bool holes = false;

    void Add(AudioSource* s) {
        // Attach runs first because it empties the list when it joins a new runtime; a source
        // added before that would be lost.
        Attach();
        if (std::find(sources.begin(), sources.end(), s) == sources.end()) sources.push_back(s);
    }
    void Remove(AudioSource* s) {
        auto it = std::find(sources.begin(), sources.end(), s);
        if (it == sources.end()) return;
        // Erasing now would shift the entries under the index in Advance and skip a source, so the
        // slot is nulled and swept after the loop.
        if (advancing) {
            *it = nullptr;
            holes = true;
        } else {
            sources.erase(it);
        }
    }
    void Advance(float dt, float udt) override {
        advancing = true;
        // The count is fixed up front: a source added during the loop gets its first tick in the
        // next Advance.
        const size_t n = sources.size();
        for (size_t i = 0; i < n; ++i)
            if (AudioSource* s = sources[i]) s->Tick(dt, udt);
        advancing = false;
        if (holes) {
            sources.erase(std::remove(sources.begin(), sources.end(), nullptr), sources.end());
            holes = false;
        }
    }

private:
    void Attach() {
        if (!Runtime::exists()) return;
        auto& modules = Runtime::current().state().modules;
        if (std::find(modules.begin(), modules.end(), this) != modules.end()) return;
        sources.clear();
        sources.reserve(64);
        Runtime::current().AddModule(*this);
    }
};

// Never destroyed: sources of objects that outlive every scene (content templates, held until
// the program ends) leave it in their destructors, after this file's function-local statics
// would have gone.
AudioClock& Clock() {
    static AudioClock* const clock = new AudioClock;
    return *clock;
}

long played = 0;

}  // namespace

long AudioSource::playedCount() { return played; }

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    for (auto& p : exposedParameters)
        if (p.name == name) {
            p.value = decibels;
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    for (const auto& p : exposedParameters)
        if (p.name == name) {
            decibels = p.value;
            return true;
        }
    return false;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    for (const auto& d : defaults_)
        if (d.name == name) return SetFloat(name, d.value);
    // A name without a stored default is set to 0 dB, and still fails if the mixer does not expose
    // it.
    return SetFloat(name, 0.0f);
}

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      playOnAwake(other.playOnAwake),
      loop(other.loop),
      mute(other.mute),
      volume(other.volume),
      pitch(other.pitch),
      spatialBlend(other.spatialBlend) {}

AudioSource::~AudioSource() { Clock().Remove(this); }

void AudioSource::OnEnable() {
    Clock().Add(this);
    oneShotEnds_.reserve(8);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Clock().Remove(this);
    Stop();
    oneShotEnds_.clear();
}

void AudioSource::Play() {
    paused_ = false;
    time_ = 0.0f;
    playing_ = clip != nullptr;
    if (playing_) ++played;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    ++played;
    if (oneShots_.size() >= kOneShotRecord) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back({oneShot, volumeScale, pitch});
    // On a disabled source the one-shot is counted and recorded but gets no remaining time, since
    // no Tick would run it down.
    if (isActiveAndEnabled()) oneShotEnds_.push_back(oneShot->length);
}

void AudioSource::Tick(float, float unscaledDeltaTime) {
    // A negative pitch counts as 0, so time stands still instead of running backwards.
    const float step = unscaledDeltaTime * std::max(pitch, 0.0f);
    size_t n = oneShotEnds_.size();
    for (size_t i = 0; i < n;) {
        oneShotEnds_[i] -= step;
        if (oneShotEnds_[i] <= 0.0f) {
            // The last live entry fills the gap, and i stays put so that the moved entry is
            // stepped too.
            oneShotEnds_[i] = oneShotEnds_[--n];
        } else {
            ++i;
        }
    }
    oneShotEnds_.resize(n);
    if (!playing_ || !clip) return;
    time_ += step;
    if (time_ < clip->length) return;
    if (loop && clip->length > 0.0f) {
        // The overshoot carries into the next round: a 2 s clip that reaches 2.5 s goes on from
        // 0.5 s.
        time_ = std::fmod(time_, clip->length);
    } else {
        Stop();
    }
}

}  // namespace engine
