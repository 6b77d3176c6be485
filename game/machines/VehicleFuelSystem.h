#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/save/SaveData.h"
#include "game/save/TimeSpan.h"

namespace game {

// Runs the player's tanks: burns while driven, regenerates a locked tank (also for the time the
// game was closed), answers whether a vehicle may be boarded, and keeps the fuel record.
class VehicleFuelSystem : public AGameSystem, public IUpdateSystem {
public:
    using FuelRuntime = VehicleFuelComponent::FuelRuntime;
    using FuelMode = VehicleFuelComponent::FuelMode;
    using InfiniteFuelMode = VehicleFuelComponent::InfiniteFuelMode;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

    // Whole regeneration periods in an offline span; a span below zero (a device clock moved
    // back) counts as none, and one too long for any tank is capped.
    static int OfflineUnits(double offlineSeconds, float increaseInterval);

private:
    void OnSetupComponent(ComponentGroup* group);
    void LoadState(VehicleFuelComponent* fuel);
    void UpdateFuel(VehicleFuelComponent* fuel, float deltaTime);

    static bool IsValid(VehicleFuelComponent* fuel, FuelRuntime* runtime);
    void SetModeDecreasing(VehicleFuelComponent* fuel, FuelRuntime* runtime);
    void SetModeByCurrentFuel(VehicleFuelComponent* fuel, FuelRuntime* runtime);
    void SetModeNone(VehicleFuelComponent* fuel, FuelRuntime* runtime);
    void SetModeIncreasing(VehicleFuelComponent* fuel, FuelRuntime* runtime);
    void Refuel(VehicleFuelComponent* fuel, FuelRuntime* runtime);
    void Increase(VehicleFuelComponent* fuel, FuelRuntime* runtime, int units);
    void Decrease(VehicleFuelComponent* fuel, FuelRuntime* runtime, int units);
    void DecreaseByType(VehicleFuelComponent* fuel, VehicleType type, int units);
    void ResetFuelRuntime(VehicleFuelComponent* fuel);
    void EnableForever(VehicleFuelComponent* fuel);
    void EnableTemporarily(VehicleFuelComponent* fuel, TimeSpan duration);
    void EndTemporary(VehicleFuelComponent* fuel);
    void FillEveryTank(VehicleFuelComponent* fuel);
    static void SetInfiniteMeshesActive(VehicleFuelComponent* fuel, bool active);

    ComponentChunk* chunk = nullptr;
    SaveData::VehicleFuelData* fuelSaveData = nullptr;
    SaveData::PlayerData* playerSaveData = nullptr;
    SaveData::TutorialData* tutorialSaveData = nullptr;
    SaveData::IAPData* iapSaveData = nullptr;
};

}  // namespace game
