#pragma once
#include "engine/core/Asset.h"

namespace engine {

// A sound asset; only its length in seconds is kept.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(const AudioClip&) = default;

    float length = 0.0f;
};

}  // namespace engine
