/*
 * Connects each gate's trigger to a level check. Set-up attaches the enter handler to the gate's
 * collider proxy; when something enters, the handler finds its entity, compares that entity's
 * levels with the gate's conditions and, on a pass, runs the code callbacks, then the authored
 * event, then switches the trigger off if asked to.
 */
#include "game/progression/UpgradeCheckerSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/StaticDotPoleShowerComponent.h"
#include "game/progression/UpgradeCheckerComponent.h"
#include "game/progression/UpgradeHolderComponent.h"

namespace game {

void UpgradeCheckerSystem::SetupEvents() {
    ConnectSetup<&UpgradeCheckerSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<UpgradeCheckerComponentGroup>()));
}

void UpgradeCheckerSystem::OnSetupComponent(ComponentGroup* group) {
    UpgradeCheckerComponent* checker = static_cast<UpgradeCheckerComponentGroup*>(group)->data1;
    if (ColliderTriggerProxy* proxy = checker->colliderProxy.get()) {
        // Clearing first keeps a repeated set-up from stacking a second handler, which would run
        // the callbacks twice for one entry.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, checker](engine::Collider& other) { OnEnter(checker, other); };
    }
    checker->onPassCondition = nullptr;
    StaticDotPoleShowerComponent* shower = nullptr;
    // A pole shower on the same entity is optional; when present, passing the gate also
    // deactivates it.
    if (group->entity && group->entity->TryGetComponent(shower)) {
        GameEvent* bus = gameEvent;
        checker->onPassCondition += [bus, shower] { bus->OnDeactivateStaticDotPoleShower(shower); };
    }
}

bool UpgradeCheckerSystem::Passes(const UpgradeCheckerComponent& checker, Entity* entity) {
    UpgradeHolderComponent* holder = nullptr;
    // An entity without an upgrade holder fails even when the condition list is empty.
    if (!entity || !entity->TryGetComponent(holder)) return false;
    for (const UpgradeCheckerComponent::Condition& condition : checker.conditions) {
        const UpgradeHolderComponent::UpgradeRuntime* r = holder->FindRuntime(condition.targetUpgrade);
        // An upgrade the holder does not own fails even at a minLevel of 0. Sub-levels do not
        // count towards the minimum.
        if (!r || r->Level() < condition.minLevel) return false;
    }
    return true;
}

void UpgradeCheckerSystem::OnEnter(UpgradeCheckerComponent* checker, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return;
    if (!Passes(*checker, holder->owner())) return;
    checker->onPassCondition();
    checker->onPassConditionEditorEvent.Invoke();
    // With the flag off the trigger stays active, and each later qualifying entry runs the
    // callbacks again.
    if (checker->isDisableColAfterPass)
        if (ColliderTriggerProxy* proxy = checker->colliderProxy.get()) proxy->gameObject().SetActive(false);
}

}  // namespace game
