#pragma once
#include "game/framework/AGameSystem.h"
#include "game/machines/VehicleDropComponent.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class EntityComponent;
struct VehicleApplierComponent;

// The player's vehicle slot: a stop on a pad boards its vehicle, a stop on the empty pad of the
// driven vehicle returns it; a tank that refuses boarding opens the refuel prompt.
class VehicleApplierSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnPadEnter(VehicleApplierComponent* a, engine::Collider& other);
    void OnPadExit(VehicleApplierComponent* a, engine::Collider& other);
    void ProcessStop(VehicleApplierComponent* a);
    void ApplyPad(VehicleApplierComponent* a, VehicleDropComponent* pad);
    void RemoveCurrentAppliedVehicle(VehicleApplierComponent* a);
    void SetRenderersEnabled(VehicleApplierComponent* a, bool enabled);
    VehicleDropComponent::ShowMode ShowModeOf(VehicleApplierComponent* a, VehicleDropComponent* pad);
    void SpawnVFX(VehicleApplierComponent* a, EntityComponent* prefab);
    void WireInput(VehicleApplierComponent* a);
    void WireVehicles(VehicleApplierComponent* a);
    void WireFuelPrompt(VehicleApplierComponent* a);
    void WireBuffTags(VehicleApplierComponent* a);
};

}  // namespace game
