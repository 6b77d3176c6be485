/*
 * Tracks particles as a list of remaining lifetimes and drives emission over time. OnEnable
 * registers the system with TickModule and may start it; each Tick then ages the particles, emits
 * for the time passed and detects the end. Both timed emission and the bursts at a cycle's start
 * go through EmitCycle into Emit, which enforces the particle cap. OnDisable and the destructor
 * unregister the system.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TickModule.h"

namespace engine {

// Copies the settings only; the new system starts stopped, with no particles.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main(other.main), emission(other.emission) {}

ParticleSystem::~ParticleSystem() { TickModule<ParticleSystem>::Remove(*this); }

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren || !attached()) {
        fn(*this);
        return;
    }
    // Reused between calls so that restarting an effect does not allocate.
    static std::vector<ParticleSystem*> scratch;
    // Entries from base onward belong to this call, and the resize at the end drops just those.
    const size_t base = scratch.size();
    gameObject().GetComponentsInChildren(scratch, true);
    for (size_t i = base; i < scratch.size(); ++i) fn(*scratch[i]);
    scratch.resize(base);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // A paused or still emitting system keeps its place in the cycle; otherwise the cycle
        // starts afresh.
        if (!p.paused_ && !p.emitting_) {
            p.time_ = 0.0f;
            p.emitCarry_ = 0.0f;
            // The span (-1, 0] catches bursts at time 0, and its negative start keeps the rate
            // from adding anything.
            if (p.emission.enabled) p.EmitCycle(-1.0f, 0.0f);
        }
        p.playing_ = p.emitting_ = true;
        p.paused_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = p.emitting_ = p.paused_ = false;
        p.time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.lifetimes_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        // emitting_ stays as it is, so Play resumes a system that was still emitting.
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.lifetimes_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const size_t cap = static_cast<size_t>(std::max(0, main.maxParticles));
    if (lifetimes_.capacity() < cap) lifetimes_.reserve(cap);
    for (int i = 0; i < count && lifetimes_.size() < cap; ++i) lifetimes_.push_back(main.startLifetime);
}

void ParticleSystem::OnEnable() {
    TickModule<ParticleSystem>::Add(*this);
    if (main.playOnAwake) {
        Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    TickModule<ParticleSystem>::Remove(*this);
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

// Bursts whose time lies in (from, to] of the current cycle, and the rate's share of the span.
void ParticleSystem::EmitCycle(float from, float to) {
    for (const ParticleBurst& b : emission.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
    if (to > from && from >= 0.0f) {
        // The fraction is carried over so that short steps lose nothing: 10 per second over 0.25 s
        // owes 2.5, emits 2 and keeps 0.5.
        emitCarry_ += emission.rateOverTime * (to - from);
        const float whole = std::floor(emitCarry_);
        emitCarry_ -= whole;
        Emit(static_cast<int>(whole));
    }
}

void ParticleSystem::Tick(float deltaTime, float unscaledDeltaTime) {
    if (paused_) return;
    const float dt = (main.useUnscaledTime ? unscaledDeltaTime : deltaTime) * main.simulationSpeed;
    if (dt <= 0.0f) return;

    size_t n = lifetimes_.size();
    for (size_t i = 0; i < n;) {
        lifetimes_[i] -= dt;
        if (lifetimes_[i] <= 0.0f) {
            // The last live entry fills the gap, and i stays put so that entry is aged too. Order
            // is not kept.
            lifetimes_[i] = lifetimes_[--n];
        } else {
            ++i;
        }
    }
    lifetimes_.resize(n);

    if (emitting_) {
        // The minimum makes every pass of the loop below use up time, even for a duration of 0.
        const float duration = std::max(main.duration, 0.0001f);
        float from = time_;
        float t = time_ + dt;  // may run past several cycles in one step
        while (emitting_) {
            // With a looping duration of 5, time 4.8 and a step of 0.5, this covers (4.8, 5], then
            // bursts at 0, then (0, 0.3]. Ageing came first, so new particles keep their full
            // lifetime for this step.
            if (emission.enabled) EmitCycle(from, std::min(t, duration));
            if (t < duration) {
                from = t;
                break;
            }
            t -= duration;
            if (main.loop) {
                from = 0.0f;
                // A new cycle fires its bursts at time 0 too.
                if (emission.enabled) EmitCycle(-1.0f, 0.0f);
            } else {
                emitting_ = false;
                from = 0.0f;
            }
        }
        time_ = from;
    }
    // A system that has stopped emitting still counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && lifetimes_.empty()) {
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace engine
