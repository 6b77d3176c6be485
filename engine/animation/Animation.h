#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class AnimationClip;

// The legacy animation component: named states over clips, played and sampled by hand. Headless
// there is no skeleton, so sampling poses nothing; each sample is recorded with its state and
// time, which is what timing code and its tests read.
class Animation final : public Behaviour {
public:
    struct State {
        std::string name;
        AnimationClip* clip = nullptr;
        // Seconds into the clip.
        float time = 0.0f;
        float length() const;
    };
    struct Sample {
        std::string state;
        float time;
    };

    std::vector<State> states;

    // Makes the state current from its start; false when there is none of that name.
    bool Play(std::string_view stateName);
    State* current() { return current_ >= 0 ? &states[static_cast<std::size_t>(current_)] : nullptr; }
    // Poses the current state at its time (nothing to pose headless) and records the sample.
    void Sample();
    const std::vector<struct Sample>& samples() const { return samples_; }

private:
    int current_ = -1;
    std::vector<struct Sample> samples_;
};

}  // namespace engine
