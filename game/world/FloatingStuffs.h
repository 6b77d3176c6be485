#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace game {

// Bobs the listed objects up and down along a curve, each with its own random period, height
// and phase drawn when this object wakes. Objects listed after that stay still.
class FloatingStuffs : public engine::Behaviour {
public:
    struct Stuff {
        engine::Vector3 InitialPos;
        float time = 0.0f;
        // Seconds per cycle.
        float duration = 0.0f;
        float amplitude = 0.0f;
    };

    std::vector<engine::Ref<engine::Transform>> stuffTranforms;
    // Height offset over one cycle (time 0 to 1), scaled by the amplitude.
    engine::AnimationCurve floatingCurve;
    float floatingDurationMin = 3.0f;
    float floatingDurationMax = 5.0f;
    float floatingAmplitudeMin = 0.5f;
    float floatingAmplitudeMax = 1.0f;

    std::vector<Stuff> stuffs;

    void Awake() override;
    void Update() override;
};

}  // namespace game
