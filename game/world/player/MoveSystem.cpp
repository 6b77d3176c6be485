/*
 * Turns move commands from the event bus into rigid-body motion. OnMove and OnStopMoving touch no
 * body: they record a direction and a speed ratio in the MoveComponent, and Step applies both in
 * the physics step. SetupComponent has to prepare a record first, since OnMove calls the stamina
 * callback it installs. The isActive flag gates both ends, as an inactive record ignores OnMove
 * and is skipped by OnFixedUpdate.
 */
#include "game/world/player/MoveSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Time.h"
#include "game/dormant/StaminaComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerAnimationComponent.h"

namespace game {

void MoveSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<MoveComponentGroup>();
    componentChunk = ConnectSetup<&MoveSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));

    Connect(gameEvent->OnStartMoving, engine::Bind<&MoveSystem::OnStartMoving>(this));
    Connect(gameEvent->OnMove, engine::Bind<&MoveSystem::OnMove>(this));
    Connect(gameEvent->OnStopMoving, engine::Bind<&MoveSystem::OnStopMoving>(this));
    Connect(gameEvent->OnActivateMove, engine::Bind<&MoveSystem::OnActivateMove>(this));
    Connect(gameEvent->OnDeactivateMove, engine::Bind<&MoveSystem::OnDeactivateMove>(this));
    Connect(gameEvent->OnPlayWalkVFXRight, engine::Bind<&MoveSystem::OnPlayWalkVFXRight>(this));
    Connect(gameEvent->OnPlayWalkVFXLeft, engine::Bind<&MoveSystem::OnPlayWalkVFXLeft>(this));
    Connect(gameEvent->OnHalfBreak, engine::Bind<&MoveSystem::OnHalfBreak>(this));
    Assign(gameEvent->OnAddMoveSpeedIncrement, engine::Bind<&MoveSystem::OnAddMoveSpeedIncrement>(this));
    Assign(gameEvent->OnRemoveMoveSpeedIncrement, engine::Bind<&MoveSystem::OnRemoveMoveSpeedIncrement>(this));
}

void MoveSystem::SetupComponent(ComponentGroup* group) {
    MoveComponent& record = *static_cast<MoveComponentGroup*>(group)->data1;
    // Must come first, because it clears the callbacks that the rest of this method installs.
    record.ResetRuntimeData();
    Entity& entity = *record.owner();

    if (ColliderTriggerProxy* proxy = record.onGroundCollider.get()) {
        // Drops the handlers of an earlier set-up, which would otherwise record each collider
        // twice.
        proxy->ClearEvents();
        // The handlers keep this raw pointer, so the record must stay at its address while the
        // proxy can raise events.
        MoveComponent* m = &record;
        auto isGround = [m](const engine::Collider& other) {
            const int layer = other.gameObject().layer();
            return std::find(m->groundLayerNumbers.begin(), m->groundLayerNumbers.end(), layer) !=
                   m->groundLayerNumbers.end();
        };
        proxy->OnTriggerEnterEvent += [m, isGround](engine::Collider& other) {
            if (!isGround(other)) return;
            m->currentGroundColliders.emplace_back(&other);
            m->isOnGround = true;
        };
        proxy->OnTriggerExitEvent += [m, isGround](engine::Collider& other) {
            if (!isGround(other)) return;
            auto& list = m->currentGroundColliders;
            auto it =
                std::find_if(list.begin(), list.end(), [&other](const auto& c) { return c.unsafeRaw() == &other; });
            // With two ground colliders touched, leaving one keeps an entry in the list and
            // isOnGround stays true; it turns false once the list is empty.
            if (it != list.end()) list.erase(it);
            if (list.empty()) m->isOnGround = false;
        };
    }

    PlayerAnimationComponent* animation = nullptr;
    if (entity.TryGetComponent(animation)) {
        record.OnMoveAnimationHandled += [this, animation](float ratio) {
            gameEvent->OnPlayerAnimationWalk(animation, ratio);
        };
    }

    StaminaComponent* stamina = nullptr;
    if (entity.TryGetComponent(stamina)) {
        record.IsStaminaAboveZero = [stamina] { return stamina->currentStamina > 0; };
    } else {
        // An entity without stamina can always move, and OnMove can call this without a null
        // check.
        record.IsStaminaAboveZero = [] { return true; };
    }
}

void MoveSystem::OnFixedUpdate(float deltaTime) {
    componentChunk->Iterate<MoveComponentGroup>(
        [this](MoveComponentGroup& group, float dt) {
            if (group.data1->isActive) Step(*group.data1, dt);
        },
        deltaTime);
}

void MoveSystem::Step(MoveComponent& m, float dt) {
    if (engine::Rigidbody* rb = m.rb.get()) {
        const engine::Vector3 d = engine::Vector3(m.currentDirection.x, 0.0f, m.currentDirection.y).normalized();
        const float speed = m.moveSpeedControlMultiplier * m.moveSpeedFormula.CurrentValue();
        const engine::Vector3 v = rb->velocity();
        // Adds the difference between the wanted and the current horizontal velocity, so the body
        // gets its full speed at once whatever its mass: moving at 1 with 3 wanted adds 2. The
        // zero y leaves falling alone. After a stop the ratio is 0, so the same line cancels the
        // horizontal motion.
        rb->AddForce({d.x * speed - v.x, 0.0f, d.z * speed - v.z}, engine::ForceMode::VelocityChange);
        m.isBrakingMove = false;

        const engine::Vector3 p = rb->position();
        // Only the height is corrected and the vertical velocity is kept. With the default band, a
        // body at 0.5 is put at 0.33.
        if (p.y < m.minPosY) {
            rb->set_position({p.x, m.minPosY, p.z});
        } else if (p.y > m.maxPosY) {
            rb->set_position({p.x, m.maxPosY, p.z});
        }

        const engine::Vector3 look(m.currentDirection.x, 0.0f, m.currentDirection.y);
        // A direction this close to zero gives no heading to turn to, so the body keeps its
        // rotation.
        if (look.sqrMagnitude() >= 9.9999994e-11f) {
            // With the default rotateSpeed and a 0.02 s step, the rate climbs by 2 per step and
            // reaches its cap of 10 after five; the body then covers 0.2 of the remaining turn per
            // step.
            m.currentRotateSpeed = engine::Mathf::Clamp(
                m.currentRotateSpeed + dt * MoveComponent::ON_GROUND_ROTATE_INCREMENTER, 0.0f, m.rotateSpeed);
            rb->set_rotation(engine::Quaternion::Lerp(rb->rotation(),
                                                      engine::Quaternion::LookRotation(look, engine::Vector3::up()),
                                                      m.currentRotateSpeed * dt));
        }
    }
    if (m.OnMoveAnimationHandled) m.OnMoveAnimationHandled(m.moveSpeedControlMultiplier);
}

void MoveSystem::OnStartMoving(MoveComponent*) {
    // The start only feeds the tutorial; motion begins with the first OnMove.
    gameEvent->OnTutorial_SetHasSwipedToMove();
}

void MoveSystem::OnMove(MoveComponent* m, engine::Vector2 direction) {
    if (!m || !m->isActive) return;
    if (m->IsStaminaAboveZero()) {
        m->currentDirection = direction;
        // Step normalizes the direction, so its length counts only here: (0.3, 0.4) gives a ratio
        // of 0.5.
        m->moveSpeedControlMultiplier = direction.magnitude();
        return;
    }
    const float now = engine::Time::time();
    // With stamina gone the new direction is ignored, and the stop is applied at most once per
    // interval. After a stop at 10.0 s, a ratio set again by a brief return of stamina keeps
    // running until past 11.0 s.
    if (now - m->lastStaminaCheckTime > MoveComponent::CHECK_STAMINA_INTERVAL) {
        m->moveSpeedControlMultiplier = 0.0f;
        m->lastStaminaCheckTime = now;
        m->currentRotateSpeed = 0.0f;
        m->isBrakingMove = true;
    }
}

void MoveSystem::OnStopMoving(MoveComponent* m) {
    if (!m) return;
    m->moveSpeedControlMultiplier = 0.0f;
    // The turn rate has to build up from 0 again, so the next turn starts gently.
    m->currentRotateSpeed = 0.0f;
    m->isBrakingMove = true;
}

void MoveSystem::OnActivateMove(MoveComponent* m) {
    if (!m) return;
    m->isActive = true;
    if (m->rb) m->rb->isKinematic = false;
}

void MoveSystem::OnDeactivateMove(MoveComponent* m) {
    if (!m) return;
    // Zeroes the ratio, so a later activation does not resume the old motion.
    OnStopMoving(m);
    m->isActive = false;
    if (m->rb) m->rb->isKinematic = true;
    // Step no longer runs for an inactive record, so the walk animation has to be told here.
    if (m->OnMoveAnimationHandled) m->OnMoveAnimationHandled(0.0f);
}

void MoveSystem::OnPlayWalkVFXRight(MoveComponent* m) {
    if (m && m->walkVFX_R) m->walkVFX_R->Play();
}

void MoveSystem::OnPlayWalkVFXLeft(MoveComponent* m) {
    if (m && m->walkVFX_L) m->walkVFX_L->Play();
}

void MoveSystem::OnHalfBreak(MoveComponent* m) {
    if (!m || !m->rb || m->rb->isKinematic) return;
    m->rb->set_velocity(m->rb->velocity() * MoveComponent::BRAKE_VELOCITY_MULTIPLIER);
    // Step drives the horizontal velocity to ratio times speed, so without this the cut above
    // would be gone at the next step. A velocity of 4 drops to 1 and a ratio of 0.8 to 0.4, which
    // lasts until the next OnMove sets the ratio anew.
    m->moveSpeedControlMultiplier *= 0.5f;
}

void MoveSystem::OnAddMoveSpeedIncrement(MoveComponent* m, int key, float increment) {
    // Step reads the formula each time, so the change shows at the next physics step. The same key
    // is needed to take the increment back.
    if (m) m->moveSpeedFormula.AddIncrement(key, increment);
}

void MoveSystem::OnRemoveMoveSpeedIncrement(MoveComponent* m, int key) {
    if (m) m->moveSpeedFormula.RemoveIncrement(key);
}

}  // namespace game
