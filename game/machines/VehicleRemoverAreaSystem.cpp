/*
 * Turns a trigger contact into a request to take the driver's vehicle away. Set-up hooks the
 * collider proxy of an area, and a collider that enters is traced to its entity and on to that
 * entity's vehicle slot, which goes out on the event bus.
 */
#include "game/machines/VehicleRemoverAreaSystem.h"

#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/machines/VehicleRemoverAreaComponent.h"

namespace game {

void VehicleRemoverAreaSystem::SetupEvents() {
    ConnectSetup<&VehicleRemoverAreaSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<VehicleRemoverAreaComponentGroup>()));
}

void VehicleRemoverAreaSystem::OnSetupComponent(ComponentGroup* group) {
    VehicleRemoverAreaComponent* area = static_cast<VehicleRemoverAreaComponentGroup*>(group)->data1;
    if (ColliderTriggerProxy* proxy = area->colliderProxy.get()) {
        // Cleared first, so that setting up the same area again does not stack handlers and raise
        // several removals per entry.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this](engine::Collider& other) { OnEnter(other); };
    }
}

void VehicleRemoverAreaSystem::OnEnter(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner()) return;
    VehicleApplierComponent* slot = nullptr;
    // An entity without a vehicle slot is ignored.
    if (holder->owner()->TryGetComponent(slot)) gameEvent->OnRemoveCurrentAppliedVehicle(slot);
}

}  // namespace game
