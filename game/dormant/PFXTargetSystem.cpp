/*
 * Hangs pooled effects on a target's attachment points and takes them back. Entity set-up copies
 * the starting flag and empties the points, and spawn requests are ignored while the flag is off.
 * No list of attached effects is kept: an effect becomes a child of its point, and ResetPos finds
 * it again by looking through the children.
 */
#include "game/dormant/PFXTargetSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"

namespace game {

void PFXTargetSystem::SetupEvents() {
    Connect(gameEvent->OnResetPFXTargetPos, engine::Bind<&PFXTargetSystem::ResetPos>(this));
    Connect(gameEvent->OnActivatePFXTarget, [](PFXTargetComponent* t) { t->isActive = true; });
    Connect(gameEvent->OnDeactivatePFXTarget, [](PFXTargetComponent* t) { t->isActive = false; });
    Connect(gameEvent->OnSpawnPFXOnTarget, engine::Bind<&PFXTargetSystem::SpawnPFXOnTarget>(this));
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PFXTargetSystem::OnSetupEntity>(this));
}

void PFXTargetSystem::OnSetupEntity(Entity* entity) {
    PFXTargetComponent* target = nullptr;
    if (!entity->TryGetComponent(target)) return;
    target->isActive = target->isInitiallyActive;
    ResetPos(target);
}

void PFXTargetSystem::ResetPos(PFXTargetComponent* target) {
    for (const auto& point : target->pos) {
        if (!point) continue;
        // Taken out first: uninitialising an effect may move it out from under the point.
        std::vector<Entity*> effects;
        for (int i = 0; i < point->childCount(); ++i) {
            engine::Transform& child = point->GetChild(i);
            auto* holder = child.GetComponent<EntityComponent>();
            // Children that belong to no entity, or are already inactive, are left untouched.
            if (holder && holder->owner() && child.gameObject().activeSelf()) effects.push_back(holder->owner());
        }
        for (Entity* e : effects) {
            e->sceneObject->SetActive(false);
            gameEvent->OnUninitializeEntity(e);
        }
    }
}

// Picks distinct points at random when there are more than SpawnCountMax, otherwise takes them
// all. With four points, a maximum of 3 gives three different ones, 4 or more gives all four, and
// 0 or less gives none.
void PFXTargetSystem::SpawnPFXOnTarget(PFXTargetComponent* target, const SpawnParamaters& parameters) {
    if (!target->isActive) return;
    const int count = static_cast<int>(target->pos.size());
    std::vector<engine::Transform*> chosen;
    if (parameters.SpawnCountMax >= count) {
        for (const auto& point : target->pos) chosen.push_back(point.get());
    } else if (parameters.SpawnCountMax > 0) {
        std::vector<engine::Transform*> left;
        for (const auto& point : target->pos) left.push_back(point.get());
        for (int i = 0; i < parameters.SpawnCountMax; ++i) {
            // The list cannot run empty here, since SpawnCountMax is below count: four points and
            // three picks draw from 4, 3 and then 2.
            const int pick = engine::Random::Range(0, static_cast<int>(left.size()));
            chosen.push_back(left[static_cast<size_t>(pick)]);
            // Removing the pick keeps a point from being chosen twice.
            left.erase(left.begin() + pick);
        }
    }
    if (!parameters.Prefab) return;
    for (engine::Transform* point : chosen) {
        // A null point has already used up a pick, so fewer effects than the maximum may appear.
        if (!point) continue;
        Entity* e = gameEvent->OnSpawnEntityFromPool(parameters.Prefab);
        if (!e) continue;
        // A pooled entity may still carry the transform of its last use, so the local values are
        // reset after parenting to put it exactly on the point. A local scale of one means it
        // takes on the point's scale.
        e->transform->SetParent(point, false);
        e->transform->set_localPosition(engine::Vector3::zero());
        e->transform->set_localRotation(engine::Quaternion::identity());
        e->transform->set_localScale(engine::Vector3::one());
        // Comes last, so initialisation sees the effect in its final place.
        gameEvent->OnInitializeEntity(e);
    }
}

}  // namespace game
