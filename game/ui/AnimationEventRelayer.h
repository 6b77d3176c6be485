#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/SceneEvent.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationEventBroadcaster;

// Turns selected animation events of the broadcaster beside it into authored scene events: the
// first entry whose name (or number) matches runs, later ones with the same key never do.
class AnimationEventRelayer : public engine::Behaviour {
public:
    struct EventProperties {
        static constexpr bool zxRegisteredStruct = true;
        std::string eventName;
        SceneEvent sceneEvent;
        const std::string& EventName() const { return eventName; }
    };
    struct EventPropertiesInt {
        static constexpr bool zxRegisteredStruct = true;
        int eventInt = 0;
        SceneEvent sceneEvent;
        int EventInt() const { return eventInt; }
    };

    std::vector<EventProperties> events;
    std::vector<EventPropertiesInt> eventsInt;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(const std::string& name);
    void OnEventInt(int value);
    engine::Ref<AnimationEventBroadcaster> broadcaster_;
};

// Plays a named animator state at once (delay below 0) or after `delay` seconds of game time.
// A second call during the delay plays the state a second time.
class AnimationPlayer : public engine::Behaviour {
public:
    std::string animationName;
    int layerIndex = 0;
    float normalizedTime = 0.0f;
    float delay = -1.0f;

    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void PlayAnyAnimation();
    void PlaySpecificAnimation();

private:
    void Play(bool specific);
};

}  // namespace game
