/*
 * Reports the player's entry into a trigger, subject to the count limit.
 */
#include "game/world/player/PlayerEnterTriggerDetector.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/player/PlayerTriggerDetector.h"

namespace game {

void PlayerEnterTriggerDetector::OnTriggerEnter(engine::Collider& other) {
    // Other colliders do not use up the single shot, since they never reach the increment.
    if (triggerCount == TriggerCount::Once && triggeredCount > 0) return;
    if (!PlayerTriggerDetector::IsPlayer(other)) return;
    onPlayerDetected.Invoke();
    ++triggeredCount;
}

ZX_REGISTER(PlayerEnterTriggerDetector, ZX_BASES(engine::Behaviour), triggerCount, onPlayerDetected);

}  // namespace game
