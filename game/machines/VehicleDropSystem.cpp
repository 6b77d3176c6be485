/*
 * Keeps each pad's isShowing flag, model and fuel station in step. Show and Hide, reached through
 * the event bus, are the two places here that change them after setup. ShowAll runs at game start
 * and then on a countdown, asking the event bus for the mode of each waiting vehicle and passing
 * it to Show.
 */
#include "game/machines/VehicleDropSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/FuelStationAnimation.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

void VehicleDropSystem::SetupEvents() {
    chunk = ConnectSetup<&VehicleDropSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<VehicleDropComponentGroup>()));
    GameEvent& e = *gameEvent;
    Assign(e.OnHideVehicleDrop, engine::Bind<&VehicleDropSystem::Hide>(this));
    Assign(e.OnShowVehicleDrop, engine::Bind<&VehicleDropSystem::Show>(this));
    Assign(e.GetAllVehicleDrops, engine::Bind<&VehicleDropSystem::GetAllVehicleDrops>(this));
}

void VehicleDropSystem::OnSetupComponent(ComponentGroup* group) {
    static_cast<VehicleDropComponentGroup*>(group)->data1->ResetRuntimeData();
}

// Setup sets just the flag, so this first pass is what switches on the models of the waiting
// vehicles.
void VehicleDropSystem::StartGame() { ShowAll(); }

void VehicleDropSystem::OnUpdate(float deltaTime) {
    checkCountdown -= deltaTime;
    if (checkCountdown > 0.0f) return;
    // Restarts from the full interval; time overshot by a long frame is not carried over.
    checkCountdown = CHECK_SHOW_MODE_INTERVAL;
    ShowAll();
}

void VehicleDropSystem::ShowAll() {
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    VehicleApplierComponent* slot = nullptr;
    // The mode depends on the player's vehicle slot, so without one the pads stay unchanged until
    // the next pass.
    if (!player || !player->owner() || !player->owner()->TryGetComponent(slot)) return;
    chunk->Iterate<VehicleDropComponentGroup>([this, slot](VehicleDropComponentGroup& g) {
        VehicleDropComponent* pad = g.data1;
        // Pads marked hidden are skipped, otherwise a vehicle being driven would reappear on its
        // pad.
        if (pad->isShowing) Show(pad, gameEvent->GetVehicleDropShowModeByVehicleApplierValidation(slot, pad));
    });
}

// Called repeatedly for pads already shown, which is how a station appears or disappears when the
// mode changes.
void VehicleDropSystem::Show(VehicleDropComponent* pad, VehicleDropComponent::ShowMode mode) {
    if (!pad) return;
    pad->isShowing = true;
    if (engine::Transform* m = pad->model.get()) m->gameObject().SetActive(true);
    if (FuelStationAnimation* station = pad->fuelStationAnimation.get()) {
        if (mode == VehicleDropComponent::ShowMode::Refilling)
            station->Show();
        else
            station->Hide();
    }
}

void VehicleDropSystem::Hide(VehicleDropComponent* pad) {
    if (!pad) return;
    pad->isShowing = false;
    if (engine::Transform* m = pad->model.get()) m->gameObject().SetActive(false);
    if (FuelStationAnimation* station = pad->fuelStationAnimation.get()) station->Hide();
}

// Includes pads whose vehicle is hidden; callers that want waiting vehicles must check isShowing.
std::vector<VehicleDropComponent*> VehicleDropSystem::GetAllVehicleDrops() {
    std::vector<VehicleDropComponent*> pads;
    chunk->Iterate<VehicleDropComponentGroup>([&pads](VehicleDropComponentGroup& g) { pads.push_back(g.data1); });
    return pads;
}

}  // namespace game
