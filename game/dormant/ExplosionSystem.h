#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}

namespace game {

class Entity;
struct ExplosionComponent;

// Collects the healths and effect targets inside an explosion's trigger and, when it explodes,
// damages and pushes each, and hands the targets their particles.
class ExplosionSystem : public AGameSystem {
public:
    void SetupEvents() override;

    // The push of a health at `target` from an explosion at `centre`: the horizontal part of the
    // unit direction times the force, so a target above or below the centre is pushed less.
    static engine::Vector3 Knockback(engine::Vector3 centre, engine::Vector3 target, float knockbackForce);

private:
    void OnSetupEntity(Entity* entity);
    void OnEnter(ExplosionComponent* explosion, engine::Collider& other);
    void OnExit(ExplosionComponent* explosion, engine::Collider& other);
    void EnableCollider(ExplosionComponent* explosion);
    void DisableCollider(ExplosionComponent* explosion);
    void Explode(ExplosionComponent* explosion);
};

}  // namespace game
