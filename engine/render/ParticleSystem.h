#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

struct ParticleMainModule {
    static constexpr bool zxRegisteredStruct = true;
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
};

struct ParticleBurst {
    static constexpr bool zxRegisteredStruct = true;
    float time = 0.0f;  // seconds into the cycle
    int count = 30;
};

struct ParticleEmissionModule {
    static constexpr bool zxRegisteredStruct = true;
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// An emitter whose particles are counted, not simulated: each lives `startLifetime` seconds.
// While playing it emits `rateOverTime` per second and its bursts once per cycle of `duration`;
// a system that does not loop stops emitting after one cycle and stops playing when its last
// particle has died. Play, Stop and Clear act on the particle systems of the children too unless
// told otherwise. Enabling the object restarts a `playOnAwake` system; disabling it clears it.
class ParticleSystem final : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    ParticleMainModule main;
    ParticleEmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds `count` particles at once (up to maxParticles), playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && lifetimes_.empty(); }
    int particleCount() const { return static_cast<int>(lifetimes_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime, float unscaledDeltaTime);

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void EmitCycle(float from, float to);

    std::vector<float> lifetimes_;  // remaining seconds of each live particle
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace engine
