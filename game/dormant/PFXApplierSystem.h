#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}

namespace game {

class Entity;
struct PFXApplierComponent;
struct PFXTargetComponent;

// Trigger volumes that put a pooled effect onto the targets that enter them, at once or on demand.
class PFXApplierSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void OnEnter(PFXApplierComponent* applier, engine::Collider& other);
    void OnExit(PFXApplierComponent* applier, engine::Collider& other);
    void Activate(PFXApplierComponent* applier);
    void Deactivate(PFXApplierComponent* applier);
    void ApplyOnCachedTargets(PFXApplierComponent* applier);
    void ApplyOnSpecifiedTargets(PFXApplierComponent* applier, const std::vector<PFXTargetComponent*>& targets);
    void Apply(PFXApplierComponent* applier, PFXTargetComponent* target);
};

}  // namespace game
