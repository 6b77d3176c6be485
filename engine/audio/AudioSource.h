#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct OneShot {
    AudioClip* clip;
    float volumeScale;
    float pitch;  // the source's pitch when it was played
};

// Plays one clip at a time; its time advances in unscaled seconds times the pitch (audio does
// not follow the time scale) and it stops at the clip's end unless looping. One-shots play beside
// the clip, do not count as playing, and are recorded for inspection. A source on an inactive
// object, or disabled, is silent: it stops, and a playOnAwake source starts again when enabled.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClip* clip = nullptr;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;
    bool playOnAwake = true;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void set_time(float t) { time_ = t; }
    // One-shots still sounding.
    int activeOneShots() const { return static_cast<int>(oneShotEnds_.size()); }
    // The most recent one-shots, oldest first (at most kOneShotRecord).
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    void ClearOneShotRecord() { oneShots_.clear(); }
    static constexpr size_t kOneShotRecord = 256;

    // Plays with a clip and one-shots started by every source of the process.
    static long playedCount();

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime, float unscaledDeltaTime);

private:
    std::vector<OneShot> oneShots_;
    std::vector<float> oneShotEnds_;  // remaining seconds of each sounding one-shot
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
