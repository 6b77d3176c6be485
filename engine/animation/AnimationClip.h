#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

// A call authored on a clip: at `time` seconds into the clip the animator calls `functionName`
// with the parameters on the receivers of its object (see AnimationEventReceiver).
struct AnimationEvent {
    static constexpr bool zxRegisteredStruct = true;
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

// A motion of `length` seconds. Its poses are not kept; its timing and events are.
class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    AnimationClip(const AnimationClip&) = default;

    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // in time order once loaded

    void OnLoaded() override;
};

}  // namespace engine
