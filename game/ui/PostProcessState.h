#pragma once
#include "engine/math/Color.h"

namespace engine {
class PostProcessProfile;
struct PostProcessEffect;
class Volume;
}  // namespace engine

namespace game {

// One colour state of the post-processing volume (in-game or interface): switching to it blends
// the volume's colour filter from wherever it is to the state profile's filter in DURATION.
class PostProcessState {
public:
    static constexpr float DURATION = 0.33f;
    // The colour-grading parameter that is blended.
    static constexpr const char* COLOR_FILTER = "colorFilter";

    explicit PostProcessState(engine::PostProcessProfile* profile);

    engine::PostProcessProfile* thisProfile = nullptr;
    engine::PostProcessEffect* thisDOF = nullptr;
    engine::PostProcessEffect* thisColorGrading = nullptr;

    // Seconds since the switch.
    float time = 0.0f;
    // Inside the volume's own run-time profile.
    engine::PostProcessEffect* runtimeColorGrading = nullptr;
    engine::Color initialColorGrading_Color;

    void Init(engine::Volume& volume);
    void Update(float deltaTime);
};

}  // namespace game
