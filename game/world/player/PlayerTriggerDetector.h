#pragma once

namespace engine {
class Collider;
}

namespace game {

// The rule shared by the player enter and exit detectors.
class PlayerTriggerDetector {
public:
    // Only a converted holder carrying the player record counts.
    static bool IsPlayer(const engine::Collider& other);
};

}  // namespace game
