/*
 * Selects a named state, rewinds it and logs samples of it; time moves only when the caller
 * changes the state's `time`.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"

namespace engine {

float Animation::State::length() const { return clip ? clip->length : 0.0f; }

bool Animation::Play(std::string_view stateName) {
    // The first of several equal names wins, and an unknown name leaves the current state as it
    // was.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) {
            current_ = static_cast<int>(i);
            states[i].time = 0.0f;
            return true;
        }
    return false;
}

void Animation::Sample() {
    if (const State* s = current()) samples_.push_back({s->name, s->time});
}

}  // namespace engine
