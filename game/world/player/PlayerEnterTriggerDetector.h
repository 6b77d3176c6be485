#pragma once
#include "engine/core/Behaviour.h"
#include "game/common/SceneEvent.h"
#include "engine/core/EnumValues.h"

namespace game {

// Invokes `onPlayerDetected` when the player's collider enters this object's trigger: for the
// first contact only, or for every one.
class PlayerEnterTriggerDetector : public engine::Behaviour {
public:
    enum class TriggerCount { Once = 0, EveryTime = 1 };

    TriggerCount triggerCount = TriggerCount::Once;
    SceneEvent onPlayerDetected;

    int triggeredCount = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};
ZX_ENUM_VALUES(PlayerEnterTriggerDetector::TriggerCount, Once, EveryTime);

}  // namespace game
