/*
 * Gives each listed object its own bobbing motion: Awake records one Stuff per list entry, and
 * Update moves the entry with the same index along the shared curve.
 */
#include "game/world/FloatingStuffs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"

namespace game {

void FloatingStuffs::Awake() {
    stuffs.clear();
    for (const auto& t : stuffTranforms) {
        Stuff stuff;
        // A null entry still gets a record, so the indexes of both lists keep matching.
        stuff.InitialPos = t ? t->position() : engine::Vector3::zero();
        stuff.duration = engine::Random::Range(floatingDurationMin, floatingDurationMax);
        stuff.amplitude = engine::Random::Range(floatingAmplitudeMin, floatingAmplitudeMax);
        // Starting at a random point of the cycle keeps the objects from bobbing in step.
        stuff.time = engine::Random::Range(0.0f, stuff.duration);
        stuffs.push_back(stuff);
    }
}

void FloatingStuffs::Update() {
    const float dt = engine::Time::deltaTime();
    // The smaller size bounds the loop, so a list changed after Awake is not read past its end.
    const std::size_t count = std::min(stuffs.size(), stuffTranforms.size());
    for (std::size_t i = 0; i < count; ++i) {
        Stuff& stuff = stuffs[i];
        stuff.time += dt;
        engine::Transform* t = stuffTranforms[i].get();
        if (!t) continue;
        // A zero period would divide by zero; such an object rests at the curve's start.
        const float phase = stuff.duration > 0.0f ? std::fmod(stuff.time, stuff.duration) / stuff.duration : 0.0f;
        const engine::Vector3 p = stuff.InitialPos;
        // Offsets from the recorded world position: duration 4 and time 9 give phase 0.25, and a
        // curve value of 0.5 there with amplitude 0.8 raises the object by 0.4.
        t->set_position({p.x, p.y + floatingCurve.Evaluate(phase) * stuff.amplitude, p.z});
    }
}

ZX_REGISTER(FloatingStuffs, ZX_BASES(engine::Behaviour), stuffTranforms, floatingDurationMin, floatingDurationMax,
            floatingAmplitudeMin, floatingAmplitudeMax, floatingCurve);
ZX_NON_NEGATIVE(FloatingStuffs, floatingDurationMin, floatingDurationMax);

}  // namespace game
