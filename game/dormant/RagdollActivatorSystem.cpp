/*
 * Runs the limp-and-recover cycle of characters, with at most one state object per component. A
 * knock-back reaches ActivateRagdoll, which enters RagdollState; that state pushes and limits the
 * parts until they rest or a time limit passes. RagdollToNonRagdollState then blends them back,
 * and NonRagdollState ends the cycle. Setup must come first, because it records the part poses and
 * connects the handlers through which health, movement and animation follow the changes.
 */
#include "game/dormant/RagdollActivatorSystem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/RagdollActivatorComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CharacterAnimationComponent.h"
#include "game/machines/CharacterMoveComponent.h"

namespace game {
namespace {

// Hands motion from the character's own body to its parts: the parent body turns kinematic and its
// colliders go off, so neither competes with the loose parts. EnterNonRagdollState reverses these
// steps.
void LimpBody(RagdollActivatorComponent* c) {
    if (c->parts) c->parts->EnablePartsPhysics();
    if (c->parentRigidbody) c->parentRigidbody->isKinematic = true;
    for (const auto& col : c->parentColliders)
        if (col) col->set_enabled(false);
}

engine::Vector3 FirstPartPosition(const RagdollActivatorComponent* c) {
    if (!c->parts || c->parts->Parts().empty()) return engine::Vector3();
    const engine::Transform* t = c->parts->Parts().front().Transform();
    return t ? t->position() : engine::Vector3();
}

}  // namespace

void RagdollState::Update(RagdollActivatorComponent* c, GameEvent* /*gameEvent*/, float deltaTime) {
    // forceTime is compared before it grows, and scaling by the step keeps the total push close to
    // force times duration: with 0.25 s and steps of 0.02 s, 13 steps add 0.26 times the force.
    if (duration > forceTime) {
        forceTime += deltaTime;
        if (c->parts) c->parts->Force(force * deltaTime);
    }
    if (c->parts) {
        for (const RagdollParts::InitialData& p : c->parts->Parts()) {
            engine::Rigidbody* body = p.Rigidbody();
            if (!body) continue;
            const engine::Vector3 v = body->velocity();
            if (v.sqrMagnitude() > RagdollActivatorComponent::MAX_VELOCITY * RagdollActivatorComponent::MAX_VELOCITY)
                body->set_velocity(v.normalized() * RagdollActivatorComponent::MAX_VELOCITY);
            engine::Transform& t = body->transform();
            engine::Vector3 at = t.position();
            if (at.y < RagdollActivatorComponent::MIN_POS_Y) {
                at.y = RagdollActivatorComponent::MIN_POS_Y;
                t.set_position(at);
            }
        }
    }
    // Rest is judged over windows of 0.75 s: a first part that moved 0.5 units since the last
    // sample starts the recovery, while one that moved 2 units becomes the new sample and opens
    // another window.
    if (lastPosTime < BREAK_DEACTIVATION_MIN_DURATION) {
        lastPosTime += deltaTime;
    } else {
        const engine::Vector3 p = FirstPartPosition(c);
        if (engine::Vector3::Distance(lastPos, p) < BREAK_DEACTIVATION_DISTANCE) {
            RagdollActivatorSystem::ChangeStateToNonRagdoll(c);
            // Leaves at once, or the time limit below could start the recovery twice in one step.
            return;
        }
        lastPosTime = 0.0f;
        lastPos = p;
    }
    if (totalTime < BREAK_DEACTIVATION_MAX_DURATION)
        totalTime += deltaTime;
    else
        RagdollActivatorSystem::ChangeStateToNonRagdoll(c);
}

// Progress is time over 0.33 s, so 0.11 s gives one third. The last step skips the blend, since
// EnterNonRagdollState sets the exact starting pose; the event follows once the body stands.
void RagdollToNonRagdollState::Update(RagdollActivatorComponent* c, GameEvent* /*gameEvent*/, float deltaTime) {
    time += deltaTime;
    if (time < DURATION) {
        if (c->parts) c->parts->ResetPartsTransformSlowly(time / DURATION, parts);
        return;
    }
    RagdollActivatorSystem::EnterNonRagdollState(c);
    if (c->OnNonRagdollState) c->OnNonRagdollState();
}

void RagdollActivatorSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<RagdollActivatorComponentGroup>();
    componentChunk = ConnectSetup<&RagdollActivatorSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnActivateRagdoll, engine::Bind<&RagdollActivatorSystem::ActivateRagdoll>(this));
}

void RagdollActivatorSystem::SetupComponent(ComponentGroup* group) {
    RagdollActivatorComponent* c = static_cast<RagdollActivatorComponentGroup*>(group)->data1;
    // Poses are recorded in the first life only; a reused entity may still lie limp, and recording
    // again would make that its rest pose.
    if (!c->isInitialized) {
        c->isInitialized = true;
        if (c->parts) c->parts->Init();
    } else if (c->parts) {
        c->parts->ResetParts();
    }
    c->checkDeactivatePosYTime = 0.0f;
    c->state.reset();
    // Handlers are added with += below, so those of an earlier life must go first.
    c->OnRagdollToNonRagdollState = nullptr;
    c->OnNonRagdollState = nullptr;
    c->OnRagdollState = nullptr;
    c->Health_OnForceDie = nullptr;

    Entity* e = c->owner();
    GameEvent* bus = gameEvent;
    if (HealthComponent* health = nullptr; e->TryGetComponent(health)) {
        c->OnRagdollState += [bus, health] {
            if (bus->OnSetHealthCannotBeDamaged) bus->OnSetHealthCannotBeDamaged(health);
        };
        c->OnNonRagdollState += [bus, health] {
            if (bus->OnSetHealthCanBeDamaged) bus->OnSetHealthCanBeDamaged(health);
        };
        // Stays empty without a health component, which CheckFall takes as the sign to remove the
        // entity itself.
        c->Health_OnForceDie = [bus, health] {
            if (bus->OnForceDie) bus->OnForceDie(health);
        };
    }
    if (CharacterMoveComponent* move = nullptr; e->TryGetComponent(move)) {
        c->OnRagdollState += [bus, move] {
            if (bus->OnDisallowCharacterMove) bus->OnDisallowCharacterMove(move);
        };
        c->OnNonRagdollState += [bus, move] {
            if (bus->OnAllowCharacterMove) bus->OnAllowCharacterMove(move);
        };
    }
    if (CharacterAnimationComponent* animation = nullptr; e->TryGetComponent(animation)) {
        c->OnRagdollState += [bus, animation] {
            if (bus->OnDisableCharacterAnimator) bus->OnDisableCharacterAnimator(animation);
        };
        c->OnNonRagdollState += [bus, animation] {
            if (bus->OnEnableCharacterAnimator) bus->OnEnableCharacterAnimator(animation);
        };
    }
    if (!c->isInitiallyRagdoll) {
        if (c->parts) {
            c->parts->ResetParts();
            c->parts->DisablePartsPhysics();
        }
    } else {
        EnterRagdollState(c, engine::Vector3(), 0.0f);
    }
}

// The threshold applies to the raw force, before the multiplier and before a downward part is
// dropped: with a multiplier of 2, (120, -160, 0) has magnitude 200, passes 150 and becomes (240,
// 0, 0). A hit on a limp body restarts the timers, while its parts keep their speed.
void RagdollActivatorSystem::ActivateRagdoll(RagdollActivatorComponent* c, engine::Vector3 force) {
    if (force.magnitude() < c->minimumForceToActivate) return;
    if (c->OnRagdollState) c->OnRagdollState();
    const float m = c->forceMultipler;
    EnterRagdollState(c, engine::Vector3(force.x * m, std::max(force.y, 0.0f) * m, force.z * m), c->forceDuration);
}

void RagdollActivatorSystem::EnterRagdollState(RagdollActivatorComponent* c, engine::Vector3 force, float duration) {
    LimpBody(c);
    c->state = std::make_shared<RagdollState>(force, duration);
}

void RagdollActivatorSystem::EnterGrabbedState(RagdollActivatorComponent* c) {
    LimpBody(c);
    c->state = std::make_shared<GrabbedState>();
}

// The root is moved to the hips and lifted to the minimum height before the capture, because
// captured poses are local and ResetPosToHips can change the local pose of the hips.
void RagdollActivatorSystem::ChangeStateToNonRagdoll(RagdollActivatorComponent* c) {
    if (c->parts) c->parts->ResetPosToHips();
    engine::Transform* t = c->owner()->transform;
    engine::Vector3 at = t->position();
    if (at.y < RagdollActivatorComponent::MIN_POS_Y) {
        at.y = RagdollActivatorComponent::MIN_POS_Y;
        t->set_position(at);
    }
    c->state = std::make_shared<RagdollToNonRagdollState>(c->parts ? c->parts->Capture()
                                                                   : std::vector<RagdollParts::Captured>{});
    if (c->OnRagdollToNonRagdollState) c->OnRagdollToNonRagdollState();
}

void RagdollActivatorSystem::EnterNonRagdollState(RagdollActivatorComponent* c) {
    if (c->parts) {
        c->parts->ResetParts();
        c->parts->DisablePartsPhysics();
    }
    if (c->parentRigidbody) c->parentRigidbody->isKinematic = false;
    for (const auto& col : c->parentColliders)
        if (col) col->set_enabled(true);
    c->state = std::make_shared<NonRagdollState>();
}

// Reads the first part rather than the root, which does not follow limp parts. It looks once more
// than 3 s have built up; at exactly -15 the character stays.
void RagdollActivatorSystem::CheckFall(RagdollActivatorComponent* c, float deltaTime) {
    c->checkDeactivatePosYTime += deltaTime;
    if (c->checkDeactivatePosYTime <= RagdollActivatorComponent::CHECK_DEACTIVATE_POS_Y_INTERVAL) return;
    c->checkDeactivatePosYTime = 0.0f;
    if (FirstPartPosition(c).y >= RagdollActivatorComponent::DEACTIVATE_POS_Y) return;
    if (c->Health_OnForceDie) {
        c->Health_OnForceDie();
        return;
    }
    Entity* owner = c->owner();
    owner->sceneObject->SetActive(false);
    gameEvent->OnUninitializeEntity(owner);
}

void RagdollActivatorSystem::OnFixedUpdate(float deltaTime) {
    componentChunk->Iterate<RagdollActivatorComponentGroup>([this, deltaTime](RagdollActivatorComponentGroup& g) {
        RagdollActivatorComponent* c = g.data1;
        // Held for the step: the update may replace the state.
        if (const std::shared_ptr<State> state = c->state) state->Update(c, gameEvent, deltaTime);
        // Runs with or without a state, so standing characters are checked too.
        if (c->owner()->inPlay()) CheckFall(c, deltaTime);
    });
}

}  // namespace game
