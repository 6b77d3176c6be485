/*
 * Reports the player's exit from a trigger, subject to the count limit.
 */
#include "game/world/player/PlayerExitTriggerDetector.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/player/PlayerTriggerDetector.h"

namespace game {

void PlayerExitTriggerDetector::OnTriggerExit(engine::Collider& other) {
    // Only exits that pass the player test are counted, so other colliders leave the single shot
    // unspent.
    if (triggerCount == TriggerCount::Once && triggeredCount > 0) return;
    if (!PlayerTriggerDetector::IsPlayer(other)) return;
    onPlayerDetected.Invoke();
    ++triggeredCount;
}

ZX_REGISTER(PlayerExitTriggerDetector, ZX_BASES(engine::Behaviour), triggerCount, onPlayerDetected);

}  // namespace game
