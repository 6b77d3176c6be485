/*
 * Plays out throw-away ragdoll bodies on timers: a push, a rest, then a sink through the ground
 * before the entity is deactivated and uninitialized. SetupComponent must run before each life,
 * since it puts the parts back and zeroes the timers that OnFixedUpdate advances. Push and rest
 * are timed side by side from the first step.
 */
#include "game/dormant/RagdollFaderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/dormant/RagdollFaderComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {

void RagdollFaderSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<RagdollFaderComponentGroup>();
    componentChunk = ConnectSetup<&RagdollFaderSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
}

void RagdollFaderSystem::SetupComponent(ComponentGroup* group) {
    RagdollFaderComponent* f = static_cast<RagdollFaderComponentGroup*>(group)->data1;
    // The first life records the part poses; later lives restore them and undo the trigger flags
    // set by the fade.
    if (!f->isInitialized) {
        f->isInitialized = true;
        f->partsInitialData.clear();
        for (const auto& c : f->parts) f->partsInitialData.emplace_back(c.get());
    } else {
        for (const RagdollFaderComponent::PartInitialData& p : f->partsInitialData) {
            engine::Transform* t = p.Transform();
            // A null transform means there is no collider, so skipping also protects the
            // p.Collider access below.
            if (!t) continue;
            t->set_localPosition(p.InitialPos);
            t->set_localRotation(p.InitialRot);
            t->set_localScale(p.InitialScale);
            p.Collider->isTrigger = false;
            if (engine::Rigidbody* body = p.Rigidbody()) {
                body->set_velocity(engine::Vector3::zero());
                body->set_angularVelocity(engine::Vector3::zero());
            }
        }
    }
    f->isFading = false;
    f->delayTimer = 0.0f;
    f->fadeTimer = 0.0f;
    f->forceTimer = 0.0f;
    // With the defaults of 22 and 5, each life gets an impulse between 17 and 27.
    f->currentForce = f->force + engine::Random::Range(-f->forceRandomer, f->forceRandomer);
    if (f->forceTarget) {
        f->forceTarget->set_velocity(engine::Vector3::zero());
        f->forceTarget->set_angularVelocity(engine::Vector3::zero());
        f->forceTarget->isKinematic = false;
    }
    f->OnFadeStarted = nullptr;
}

void RagdollFaderSystem::OnFixedUpdate(float deltaTime) {
    componentChunk->Iterate<RagdollFaderComponentGroup>([this, deltaTime](RagdollFaderComponentGroup& g) {
        RagdollFaderComponent* f = g.data1;
        Entity* owner = f->owner();
        if (f->forceTarget) {
            f->forceTimer += deltaTime;
            // The timer has already grown here, so 0.175 s with steps of 0.02 s gives 8 impulses.
            if (f->forceDuration > f->forceTimer) {
                engine::Vector3 d = f->forceTarget->transform().position() - owner->transform->position();
                const float length = d.magnitude();
                // The push points from the entity's root to the body; when the two coincide there
                // is no direction, and a zero push avoids dividing by almost nothing.
                d = length < 0.00001f ? engine::Vector3() : d / length;
                f->forceTarget->AddForce(d * f->currentForce, engine::ForceMode::Impulse);
            }
        }
        f->delayTimer += deltaTime;
        // Leaves only the lambda, so the other bodies still get their step.
        if (f->delayTimer < f->delay) return;
        if (!f->isFading) {
            f->isFading = true;
            // Through the ground from here on.
            for (const auto& c : f->parts)
                if (c) c->isTrigger = true;
            if (f->OnFadeStarted) f->OnFadeStarted();
        }
        f->fadeTimer += deltaTime;
        if (f->fadeTimer > f->fadeDuration) {
            owner->sceneObject->SetActive(false);
            gameEvent->OnUninitializeEntity(owner);
        }
    });
}

}  // namespace game
