/*
 * Heals what stands in each area, on a timer kept per area. Setup wires the area's trigger to
 * OnEnter and OnExit, which maintain its list of healths, and OnUpdate counts the cooldown down
 * and raises OnIncreaseHealth for the entries. The target type and tag filters apply on entry
 * only, so a later change does not drop a health already listed.
 */
#include "game/dormant/HealingAreaSystem.h"

#include <algorithm>

#include "game/common/EntityComponentProxyUtility.h"
#include "game/dormant/HealingAreaComponent.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/dormant/ResObjTagUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {
namespace {

// Sets the entity even when it carries no health, and answers null in that case. A non-null result
// therefore guarantees a non-null entity, which OnEnter relies on.
HealthComponent* HealthBehind(engine::Collider& other, Entity*& entity) {
    EntityComponent* holder = nullptr;
    entity = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner()) return nullptr;
    entity = holder->owner();
    HealthComponent* health = nullptr;
    entity->TryGetComponent(health);
    return health;
}

}  // namespace

void HealingAreaSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<HealingAreaComponentGroup>();
    componentChunk = ConnectSetup<&HealingAreaSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
}

void HealingAreaSystem::SetupComponent(ComponentGroup* group) {
    HealingAreaComponent* area = static_cast<HealingAreaComponentGroup*>(group)->data1;
    // Starts full, so the first heal comes after a whole cooldown and not on the first update.
    area->cooldown = area->cooldownDuration;
    area->currenHealths.clear();
    if (ColliderTriggerProxy* proxy = area->colliderProxy.get()) {
        // Drops handlers of an earlier setup, which would otherwise run alongside the new ones.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, area](engine::Collider& other) { OnEnter(area, other); };
        proxy->OnTriggerExitEvent += [this, area](engine::Collider& other) { OnExit(area, other); };
    }
}

void HealingAreaSystem::OnEnter(HealingAreaComponent* area, engine::Collider& other) {
    Entity* entity = nullptr;
    HealthComponent* health = HealthBehind(other, entity);
    // A second collider of a listed entity adds nothing, which keeps the heal at one point per
    // cooldown.
    if (!health || std::any_of(area->currenHealths.begin(), area->currenHealths.end(),
                               [health](const auto& h) { return h.get() == health; }))
        return;
    if (!TargetTypeUtility::ValidateTargetType(area->targetType, *entity)) return;
    ResObjComponent* resObj = nullptr;
    // The tag test concerns resource objects only; an entity without that component passes on its
    // target type alone.
    if (entity->TryGetComponent(resObj) && !ResObjTagUtility::Overlaps(area->targetTags, resObj->id)) return;
    area->currenHealths.emplace_back(health);
}

void HealingAreaSystem::OnExit(HealingAreaComponent* area, engine::Collider& other) {
    Entity* entity = nullptr;
    HealthComponent* health = HealthBehind(other, entity);
    if (!health) return;
    const auto it = std::find_if(area->currenHealths.begin(), area->currenHealths.end(),
                                 [health](const auto& h) { return h.get() == health; });
    if (it != area->currenHealths.end()) area->currenHealths.erase(it);
}

void HealingAreaSystem::OnUpdate(float deltaTime) {
    componentChunk->Iterate<HealingAreaComponentGroup>([this, deltaTime](HealingAreaComponentGroup& g) {
        HealingAreaComponent* area = g.data1;
        area->cooldown -= deltaTime;
        // Exactly 0 still waits. With a cooldown of 1 s and frames of 0.25 s, the fourth update
        // reaches 0 and the fifth heals. The overshoot is dropped, since the cooldown restarts
        // from its full duration. A duration of 0 heals on each update with a positive time step.
        if (area->cooldown >= 0.0f) return;
        area->cooldown = area->cooldownDuration;
        if (!gameEvent->OnIncreaseHealth) return;
        // Healths destroyed inside the area left no exit behind; their entries go now.
        std::erase_if(area->currenHealths, [](const auto& h) { return h.get() == nullptr; });
        // Walked by index with the size read anew each step, so a heal handler that changes the
        // list leaves no stale iterator here.
        for (std::size_t i = 0; i < area->currenHealths.size(); ++i)
            if (HealthComponent* health = area->currenHealths[i].get()) gameEvent->OnIncreaseHealth(health, 1);
    });
}

}  // namespace game
