#pragma once
#include <limits>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class NavMeshAgent;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

// A character that walks on the walkable area toward the target its behaviour sets and, once
// there, turns to face it.
struct CharacterMoveComponent : IComponent {
    // Metres the target has to move from where its path was last asked for before a new one is.
    static constexpr float NEW_TARGET_DISTANCE_THRESHOLD = 0.5f;

    bool canInitiallyMove = true;
    // The agent and body on the entity's own object when empty at set-up.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Rigidbody> rb;
    // Seconds between path requests.
    float updatePathInterval = 0.5f;
    // Turning factor per second once arrived; the turn per frame is clamped to the full way.
    float angularSpeedWhenReachedTarget = 20.0f;
    engine::Ref<engine::ParticleSystem> walkVFX_R;
    engine::Ref<engine::ParticleSystem> walkVFX_L;

    bool canMove = false;
    engine::Ref<engine::Transform> target;
    // Seconds until moving is allowed again.
    float startMovingDelayTime = 0.0f;
    float pathUpdateCooldown = 0.0f;
    engine::Vector3 lastTargetPos{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::max()};
    // Speed over the agent's top speed, 0 to 1.
    RuntimeCallback<void(float)> OnMovingToTarget;
    RuntimeCallback<void(engine::Transform*)> OnHeadTargetConstraintSet;
    RuntimeCallback<void()> OnHeadTargetConstraintReset;
};

class CharacterMoveComponentGroup : public ComponentGroup1<CharacterMoveComponentGroup, CharacterMoveComponent> {};

}  // namespace game
