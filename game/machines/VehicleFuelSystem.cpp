/*
 * Keeps the fuel of the vehicle tanks: burns and regains units over time, locks an empty tank and
 * handles temporary or endless infinite fuel. Load stores the save sections, and component setup
 * then restores each tank from them, crediting the time the game was closed; Load therefore has to
 * come before setup. Each frame UpdateFuel passes single units to Increase or Decrease, which
 * change the tank's mode at its limits. The mode setters also steer the screen meter, start sales
 * and mark the tutorial. Infinite fuel makes Decrease do nothing, and its end date is kept in the
 * save data.
 */
#include "game/machines/VehicleFuelSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/machines/FuelMeterMesh.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/shop/SaleTriggerConditions.h"

namespace game {

namespace {

using SaleID = SaleTriggerConditions::SaleTriggerID;

// The comparison is strict: with a maximum of 180, 18 units are enough and 17 are not.
bool IsBelowMinimum(const VehicleFuelComponent::FuelRuntime& r) {
    // In single precision, so that a tenth of 180 or 300 is exactly 18 or 30.
    return static_cast<float>(r.currentFuel) <
           VehicleFuelComponent::MIN_FUEL_RATIO_TO_ACTIVATE * static_cast<float>(r.currentMaxFuel);
}

// A tank without capacity counts as empty, which avoids a division by zero.
float Ratio(const VehicleFuelComponent::FuelRuntime& r) {
    return r.currentMaxFuel > 0 ? static_cast<float>(r.currentFuel) / static_cast<float>(r.currentMaxFuel) : 0.0f;
}

bool IsSet(const DateTimeRaw& date) { return !(date == DateTimeRaw::Inactive); }

}  // namespace

void VehicleFuelSystem::SetupEvents() {
    chunk = ConnectSetup<&VehicleFuelSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<VehicleFuelComponentGroup>()));
    GameEvent& e = *gameEvent;
    // Bound without an instance, as the check depends on nothing but the tank it is given.
    Assign(e.GetVehicleFuelValidation, &VehicleFuelSystem::IsValid);
    Assign(e.OnSetVehicleFuelModeDecreasing, engine::Bind<&VehicleFuelSystem::SetModeDecreasing>(this));
    Assign(e.OnSetVehicleFuelModeByCurrentFuel, engine::Bind<&VehicleFuelSystem::SetModeByCurrentFuel>(this));
    Assign(e.OnSetVehicleFuelModeNone, engine::Bind<&VehicleFuelSystem::SetModeNone>(this));
    Assign(e.OnSetVehicleFuelModeIncreasing, engine::Bind<&VehicleFuelSystem::SetModeIncreasing>(this));
    Assign(e.OnRefuelVehicleFuel, engine::Bind<&VehicleFuelSystem::Refuel>(this));
    Assign(e.OnDecreaseVehicleFuel, engine::Bind<&VehicleFuelSystem::DecreaseByType>(this));
    Assign(e.OnResetVehicleFuelRuntime, engine::Bind<&VehicleFuelSystem::ResetFuelRuntime>(this));
    Assign(e.OnEnableInfiniteVehicleFuelForever, engine::Bind<&VehicleFuelSystem::EnableForever>(this));
    Assign(e.OnEnableInfiniteVehicleFuelTemporarily, engine::Bind<&VehicleFuelSystem::EnableTemporarily>(this));
}

void VehicleFuelSystem::Load(SaveData& saveData) {
    // These point into the save data, which must stay alive as long as the system uses them; Save
    // later writes through them and ignores its own argument.
    fuelSaveData = &saveData.VehicleFuel();
    playerSaveData = &saveData.Player();
    tutorialSaveData = &saveData.Tutorial();
    iapSaveData = &saveData.IAP();
}

int VehicleFuelSystem::OfflineUnits(double offlineSeconds, float increaseInterval) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(offlineSeconds > 0.0)) return 0;
    // The limit keeps the conversion to int in range after a very long absence; callers clamp the
    // sum to the tank anyway.
    constexpr double cap = static_cast<double>(std::numeric_limits<int>::max() / 2);
    // Without a positive interval there is nothing to divide by, so regeneration counts as
    // instant.
    if (!(increaseInterval > 0.0f)) return static_cast<int>(cap);
    return static_cast<int>(std::min(std::trunc(offlineSeconds / static_cast<double>(increaseInterval)), cap));
}

void VehicleFuelSystem::OnSetupComponent(ComponentGroup* group) {
    VehicleFuelComponent* fuel = static_cast<VehicleFuelComponentGroup*>(group)->data1;
    fuel->ResetRuntimeData();
    SetInfiniteMeshesActive(fuel, false);
    VehicleApplierComponent* slot = nullptr;
    // Assigned after the reset, which clears this callback. An owner without the slot component
    // leaves it empty, and Decrease checks for that.
    if (fuel->owner()->TryGetComponent(slot))
        fuel->OnDeactivateCurrentVehicle = [this, slot] { gameEvent->OnRemoveCurrentAppliedVehicle(slot); };
    LoadState(fuel);
}

void VehicleFuelSystem::LoadState(VehicleFuelComponent* fuel) {
    // Without save data the tanks keep the values from the reset.
    if (!fuelSaveData) return;
    // Once any tank has run low, later loads give all tanks their regular maximum instead of the
    // tutorial one.
    const bool depletedOnce =
        tutorialSaveData && tutorialSaveData->HasTutorial(SaveData::OneTimeTutorialFixedID::HasDepletedVehicleFuelOnce);
    double offlineSeconds = 0.0;
    if (playerSaveData)
        offlineSeconds = playerSaveData->CurrentLoginDate().ToDateTime().SecondsSince(
            playerSaveData->LastLogoutDate().ToDateTime());
    for (FuelRuntime& r : fuel->fuelRuntimes) {
        // The maximum must be known before the saved units are judged, because both the lock and
        // the clamp depend on it.
        r.currentMaxFuel = depletedOnce ? r.baseMaxFuel : r.baseMaxFuelInTutorial;
        const auto& saved = fuelSaveData->FuelRuntimes();
        const auto it = std::find_if(saved.begin(), saved.end(), [&r](const SaveData::VehicleFuelRuntimeData& d) {
            return d.VehicleType() == r.vehicleType;
        });
        if (it == saved.end()) continue;
        if (!it->IsIncreasing()) {
            r.currentFuel = it->CurrentFuel();
            // The mode is written directly and not through SetModeIncreasing, so loading starts no
            // sale and marks no tutorial.
            r.fuelMode = IsBelowMinimum(r) ? FuelMode::Increasing : FuelMode::None;
        } else {
            // The units regained while the game was closed; a clock moved back gives none, so a
            // regenerating tank never loses fuel across a restart.
            const long long sum = static_cast<long long>(it->CurrentFuel()) +
                                  OfflineUnits(offlineSeconds, r.currentIncreaseInterval);
            // With a maximum of 180, 20 saved units plus 150 regained make 170 and the tank stays
            // locked; with 157 regained it holds 177 and is free. The mode is decided on the sum
            // before it is clamped.
            r.fuelMode = static_cast<double>(sum) >
                                 static_cast<double>(VehicleFuelComponent::FUEL_MODE_NONE_THRESHOLD_WHEN_LOAD) *
                                     r.currentMaxFuel
                             ? FuelMode::None
                             : FuelMode::Increasing;
            // The sum is clamped while still a long long, so the narrowing to int cannot overflow.
            r.currentFuel = static_cast<int>(std::clamp<long long>(sum, 0, r.currentMaxFuel));
        }
        r.currentFuel = std::clamp(r.currentFuel, 0, r.currentMaxFuel);
    }

    const engine::DateTime now = GameTime::Now();
    // Endless fuel outranks the end dates, which are not looked at in this case.
    if (fuelSaveData->IsInfiniteFuelForever()) {
        fuel->infiniteFuelMode = InfiniteFuelMode::Forever;
        fuel->infiniteFuelDurationLeft = -1.0f;
        SetInfiniteMeshesActive(fuel, true);
        return;
    }
    bool hasEnd = IsSet(fuelSaveData->InfiniteFuelUntil());
    engine::DateTime end = hasEnd ? fuelSaveData->InfiniteFuelUntil().ToDateTime() : engine::DateTime::MinValue();
    engine::DateTime grantEnd;
    if (iapSaveData && iapSaveData->TryGetGrantEndDate(IAPGrantID::InfiniteFuel, grantEnd)) {
        // Of the saved end and the purchased grant's end, the later one counts.
        if (!hasEnd || grantEnd > end) end = grantEnd;
        hasEnd = true;
    }
    // An end that has passed leaves the mode at None, as the reset set it.
    if (hasEnd && end > now) {
        fuel->infiniteFuelMode = InfiniteFuelMode::Temporary;
        fuel->infiniteFuelDurationLeft = static_cast<float>(end.SecondsSince(now));
        SetInfiniteMeshesActive(fuel, true);
    }
}

void VehicleFuelSystem::Save(SaveData& /*saveData*/) {
    if (!chunk || !fuelSaveData) return;
    chunk->Iterate<VehicleFuelComponentGroup>([this](VehicleFuelComponentGroup& g) {
        VehicleFuelComponent* fuel = g.data1;
        auto& saved = fuelSaveData->FuelRuntimes();
        for (const FuelRuntime& r : fuel->fuelRuntimes) {
            // A tank being burnt is stored like an idle one, so after a restart its fuel level
            // alone decides whether it is locked.
            const bool increasing = r.fuelMode == FuelMode::Increasing;
            auto it = std::find_if(saved.begin(), saved.end(), [&r](const SaveData::VehicleFuelRuntimeData& d) {
                return d.VehicleType() == r.vehicleType;
            });
            if (it != saved.end())
                it->Set(r.currentFuel, increasing);
            else
                saved.emplace_back(r.vehicleType, r.currentFuel, increasing);
        }
        // Leaves the lambda for this group only; other groups are still saved.
        if (fuelSaveData->IsInfiniteFuelForever() || fuel->infiniteFuelMode != InfiniteFuelMode::Temporary) return;
        const engine::DateTime now = GameTime::Now();
        // The saved end is rebuilt from the seconds left. If the stored date is later, it wins and
        // the countdown is lengthened instead: with 600 seconds left and a stored end 900 seconds
        // away, the countdown becomes 900.
        const engine::DateTime end = now.AddSeconds(fuel->infiniteFuelDurationLeft);
        const DateTimeRaw& until = fuelSaveData->InfiniteFuelUntil();
        if (IsSet(until) && until.ToDateTime() > end)
            fuel->infiniteFuelDurationLeft = static_cast<float>(until.ToDateTime().SecondsSince(now));
        else
            fuelSaveData->set_InfiniteFuelUntil(DateTimeRaw(end));
    });
}

void VehicleFuelSystem::OnUpdate(float deltaTime) {
    if (!chunk) return;
    chunk->Iterate<VehicleFuelComponentGroup>(
        [this](VehicleFuelComponentGroup& g, float dt) { UpdateFuel(g.data1, dt); }, deltaTime);
}

void VehicleFuelSystem::UpdateFuel(VehicleFuelComponent* fuel, float deltaTime) {
    // Decrease can call out to other code from inside this loop, so fuelRuntimes must not be
    // resized by anything it triggers.
    for (FuelRuntime& r : fuel->fuelRuntimes) {
        if (r.fuelMode == FuelMode::Increasing && r.currentFuel < r.currentMaxFuel) {
            r.increaseCooldown -= deltaTime;
            if (r.increaseCooldown < 0.0f) {
                // Starts again from the whole interval, so a tank gains one unit per frame at
                // most, however long the frame was.
                r.increaseCooldown = r.currentIncreaseInterval;
                Increase(fuel, &r, 1);
            }
        } else if (r.fuelMode == FuelMode::Decreasing && r.currentFuel > 0) {
            r.decreaseCooldown -= deltaTime;
            if (r.decreaseCooldown < 0.0f) {
                r.decreaseCooldown = r.currentDecreaseInterval;
                // The cooldown also runs during infinite fuel; Decrease then takes nothing.
                Decrease(fuel, &r, 1);
            }
        }
    }
    // Endless fuel has no countdown, so it never reaches EndTemporary from here.
    if (fuel->infiniteFuelMode == InfiniteFuelMode::Temporary) {
        fuel->infiniteFuelDurationLeft -= deltaTime;
        if (fuel->infiniteFuelDurationLeft < 0.0f) EndTemporary(fuel);
    }
}

// A regenerating tank is refused whatever its level: 100 of 180 units are not enough while the
// mode is Increasing.
bool VehicleFuelSystem::IsValid(VehicleFuelComponent* /*fuel*/, FuelRuntime* runtime) {
    return runtime && runtime->fuelMode != FuelMode::Increasing && !IsBelowMinimum(*runtime);
}

void VehicleFuelSystem::SetModeDecreasing(VehicleFuelComponent* /*fuel*/, FuelRuntime* runtime) {
    if (!runtime) return;
    runtime->fuelMode = FuelMode::Decreasing;
    gameEvent->OnShowVehicleFuelMeterUI(Ratio(*runtime));
}

// Sorts a tank by its level: at 17 of 180 it is locked and regenerates, at 18 it stays usable.
void VehicleFuelSystem::SetModeByCurrentFuel(VehicleFuelComponent* fuel, FuelRuntime* runtime) {
    if (!runtime) return;
    if (IsBelowMinimum(*runtime))
        SetModeIncreasing(fuel, runtime);
    else
        SetModeNone(fuel, runtime);
}

void VehicleFuelSystem::SetModeNone(VehicleFuelComponent* /*fuel*/, FuelRuntime* runtime) {
    if (!runtime) return;
    runtime->fuelMode = FuelMode::None;
    gameEvent->OnHideVehicleFuelMeterUI();
}

// Beyond locking the tank, this records the first depletion and starts two sales, so it is not a
// plain setter.
void VehicleFuelSystem::SetModeIncreasing(VehicleFuelComponent* /*fuel*/, FuelRuntime* runtime) {
    if (!runtime) return;
    runtime->fuelMode = FuelMode::Increasing;
    gameEvent->OnHideVehicleFuelMeterUI();
    if (tutorialSaveData) tutorialSaveData->AddTutorial(SaveData::OneTimeTutorialFixedID::HasDepletedVehicleFuelOnce);
    // The other tanks keep their maximum until the next load.
    runtime->currentMaxFuel = runtime->baseMaxFuel;
    gameEvent->OnStartSaleByTriggerID(SaleID::NoAdsInfiniteFuel);
    gameEvent->OnStartSaleByTriggerID(SaleID::InfiniteFuelOneHour);
}

void VehicleFuelSystem::Refuel(VehicleFuelComponent* fuel, FuelRuntime* runtime) {
    if (!runtime) return;
    runtime->currentFuel = runtime->currentMaxFuel;
    // Clearing the mode is what unlocks the vehicle, since IsValid refuses a tank in the
    // Increasing mode even when it is full.
    SetModeNone(fuel, runtime);
}

void VehicleFuelSystem::Increase(VehicleFuelComponent* fuel, FuelRuntime* runtime, int units) {
    if (runtime->currentFuel >= runtime->currentMaxFuel) return;
    runtime->currentFuel += units;
    if (runtime->currentFuel < runtime->currentMaxFuel) return;
    // Cuts off any surplus: 179 units plus 5 end at 180, and the full tank leaves regeneration.
    runtime->currentFuel = runtime->currentMaxFuel;
    SetModeNone(fuel, runtime);
}

void VehicleFuelSystem::Decrease(VehicleFuelComponent* fuel, FuelRuntime* runtime, int units) {
    // The one place that makes fuel infinite, for the timed burn and for DecreaseByType alike. An
    // empty tank is skipped so that the depletion steps below do not run again.
    if (fuel->infiniteFuelMode != InfiniteFuelMode::None || runtime->currentFuel <= 0) return;
    runtime->currentFuel -= units;
    FuelMeterMesh* mesh = runtime->fuelMeterMesh.get();
    if (runtime->currentFuel > 0) {
        const float ratio = Ratio(*runtime);
        gameEvent->OnUpdateVehicleFuelMeterUI(ratio);
        if (mesh) {
            // The mesh is shown on the first unit burnt, which also brings it back after
            // FillEveryTank has hidden it.
            if (!mesh->IsShowing()) mesh->Show();
            mesh->SetFill(ratio);
        }
        return;
    }
    // Set before the callback, so that code reading the tank while the vehicle is left finds zero
    // and not a negative count, as when 5 units are taken from 3.
    runtime->currentFuel = 0;
    // Leaving switches the tank to regeneration; it is entered once more here, as the vehicle
    // may have been left already.
    if (fuel->OnDeactivateCurrentVehicle) fuel->OnDeactivateCurrentVehicle();
    gameEvent->OnHideVehicleFuelMeterUI();
    SetModeIncreasing(fuel, runtime);
    if (mesh) mesh->Hide();
}

void VehicleFuelSystem::DecreaseByType(VehicleFuelComponent* fuel, VehicleType type, int units) {
    if (!fuel) return;
    // A kind without a tank is ignored.
    if (FuelRuntime* r = fuel->FindRuntime(type)) Decrease(fuel, r, units);
}

void VehicleFuelSystem::ResetFuelRuntime(VehicleFuelComponent* fuel) {
    if (!fuel) return;
    // Restores the tanks alone; the infinite fuel state and the deactivation callback stay as they
    // are.
    for (FuelRuntime& r : fuel->fuelRuntimes) r.ResetRuntimeData();
}

void VehicleFuelSystem::EnableForever(VehicleFuelComponent* fuel) {
    if (!fuel) return;
    fuel->infiniteFuelMode = InfiniteFuelMode::Forever;
    fuel->infiniteFuelDurationLeft = -1.0f;
    SetInfiniteMeshesActive(fuel, true);
    // Stored at once, as Save does not write this flag.
    if (fuelSaveData) fuelSaveData->set_IsInfiniteFuelForever(true);
    FillEveryTank(fuel);
}

void VehicleFuelSystem::EnableTemporarily(VehicleFuelComponent* fuel, TimeSpan duration) {
    if (!fuel) return;
    // A timed grant must not downgrade endless fuel.
    if (fuel->infiniteFuelMode != InfiniteFuelMode::Forever) fuel->infiniteFuelMode = InfiniteFuelMode::Temporary;
    SetInfiniteMeshesActive(fuel, true);
    const engine::DateTime now = GameTime::Now();
    engine::DateTime from = now;
    if (fuelSaveData && IsSet(fuelSaveData->InfiniteFuelUntil())) {
        const engine::DateTime saved = fuelSaveData->InfiniteFuelUntil().ToDateTime();
        // Grants add up: with 10 minutes left, another hour ends 70 minutes from now. An end
        // already past is ignored, and the new time starts now.
        if (saved > now) from = saved;
    }
    const engine::DateTime end = from.AddSeconds(duration.TotalSeconds());
    if (fuelSaveData) fuelSaveData->set_InfiniteFuelUntil(DateTimeRaw(end));
    // Measured from now and not from the old end, so the countdown covers the earlier grant as
    // well.
    fuel->infiniteFuelDurationLeft = std::max(0.0f, static_cast<float>(end.SecondsSince(now)));
    FillEveryTank(fuel);
}

void VehicleFuelSystem::EndTemporary(VehicleFuelComponent* fuel) {
    fuel->infiniteFuelMode = InfiniteFuelMode::None;
    fuel->infiniteFuelDurationLeft = -1.0f;
    SetInfiniteMeshesActive(fuel, false);
    // Clears the stored end so that the next load or grant does not start from it.
    if (fuelSaveData && !fuelSaveData->IsInfiniteFuelForever()) fuelSaveData->set_InfiniteFuelUntil(DateTimeRaw::Inactive);
    gameEvent->OnStartSaleByTriggerID(SaleID::VIPPack);
}

void VehicleFuelSystem::FillEveryTank(VehicleFuelComponent* fuel) {
    for (FuelRuntime& r : fuel->fuelRuntimes) {
        r.currentFuel = r.currentMaxFuel;
        // Unlocks regenerating tanks, while a tank in use keeps its Decreasing mode and starts
        // burning again once infinite fuel ends.
        if (r.fuelMode == FuelMode::Increasing) r.fuelMode = FuelMode::None;
        if (FuelMeterMesh* mesh = r.fuelMeterMesh.get()) {
            mesh->SetFill(1.0f);
            mesh->Hide();
        }
    }
    gameEvent->OnHideVehicleFuelMeterUI();
}

void VehicleFuelSystem::SetInfiniteMeshesActive(VehicleFuelComponent* fuel, bool active) {
    // Empty references in the list are skipped.
    for (const engine::Ref<engine::GameObject>& m : fuel->infiniteFuelMeshes)
        if (m) m->SetActive(active);
}

}  // namespace game
