#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// The hero's lines, on the player entity. Each list is picked from at random; an empty list
// gives an empty line.
struct SpeechBubblerComponent : IComponent {
    static const int Parameter_Face;
    static constexpr int FACE_SPEAK = 5;
    static constexpr int FACE_IDLE = 0;
    // Seconds the speaking face is shown for one line.
    static constexpr float SPEAK_DURATION = 2.0f;

    std::vector<std::string> introMessages;
    // Seconds of silence before an idle line.
    float idleMessageInterval = 15.0f;
    // Seconds a line stays readable between the bubble's pop-in and pop-out.
    float defaultReadingDuration = 3.0f;
    std::vector<std::string> idleMessages;
    std::vector<std::string> collectingTrashMessages;
    std::vector<std::string> collectingMoneyMessages;
    // Spoken by the collector when its load is full.
    std::vector<std::string> maxCapacityMessages;
    // The hero's face; optional.
    engine::Ref<engine::Animator> zarvexAnimator;

    // Seconds left until the next idle line.
    float idleMessageCooldown = 0.0f;

    void ResetRuntimeData() { idleMessageCooldown = idleMessageInterval; }
};

class SpeechBubblerComponentGroup : public ComponentGroup1<SpeechBubblerComponentGroup, SpeechBubblerComponent> {};

}  // namespace game
