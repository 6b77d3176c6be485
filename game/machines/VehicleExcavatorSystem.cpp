/*
 * Runs the excavator between boarding and leaving, driven by game events and a frame update. Setup
 * hangs closures on the component's apply and remove hooks; Activate and Deactivate then fire
 * those hooks together with the mass, renderer, fuel and camera calls. The isActive flag links the
 * methods: it gates the frame update, the arm shake and the immediate refresh of a changed
 * capacity. Buffs and the camera change are filed under integer keys, so a removal has to pass the
 * same key as the matching addition.
 */
#include "game/machines/VehicleExcavatorSystem.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/KeyInt.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/machines/VehicleExcavatorComponent.h"
#include "game/machines/VehicleHooks.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/services/HapticsType.h"

namespace game {

namespace {

// A missing key asset maps to 0 in the add and the remove calls alike, so such an increment is
// still removed under the key it was added with.
int KeyOf(const KeyInt* key) { return key ? key->key : 0; }

void SetDropShake(VehicleExcavatorComponent* c, bool value) {
    if (engine::Animator* a = c->animator.get()) a->SetBool(VehicleExcavatorComponent::Parameter_DropShake, value);
}

}  // namespace

void VehicleExcavatorSystem::SetupEvents() {
    chunk = ConnectSetup<&VehicleExcavatorSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<VehicleExcavatorComponentGroup>()));
    GameEvent& e = *gameEvent;
    Assign(e.OnActivateVehicleExcavator, engine::Bind<&VehicleExcavatorSystem::Activate>(this));
    Assign(e.OnDeactivateVehicleExcavator, engine::Bind<&VehicleExcavatorSystem::Deactivate>(this));
    Assign(e.OnPlayDropShakeAnimation, engine::Bind<&VehicleExcavatorSystem::PlayDropShake>(this));
    Assign(e.OnSetExcavatorIncrementCapacity, engine::Bind<&VehicleExcavatorSystem::SetIncrementCapacity>(this));
    Assign(e.OnSetExcavatorIncrementScale, engine::Bind<&VehicleExcavatorSystem::SetIncrementScale>(this));
}

void VehicleExcavatorSystem::OnSetupComponent(ComponentGroup* group) {
    VehicleExcavatorComponent* c = static_cast<VehicleExcavatorComponentGroup*>(group)->data1;
    // The reset comes before the hooks are filled, so that it cannot undo anything wired below.
    c->ResetRuntimeData();
    GameEvent* bus = gameEvent;
    ResCollectorComponent* collector = nullptr;
    if (c->owner()->TryGetComponent(collector)) {
        // The closure reads the key and the amount from the component when it runs, not now, so a
        // capacity changed later is picked up by the next apply. It holds raw pointers: the
        // component, the collector and the event bus must outlive the hook.
        c->OnApplyBuffs += [bus, c, collector] {
            bus->OnAddResCollectorMaxCapacityIncrement(collector, KeyOf(c->incrementCapacityKey),
                                                       c->currentIncrementCapacity);
        };
        c->OnRemoveBuffs += [bus, c, collector] {
            bus->OnRemoveResCollectorMaxCapacityIncrement(collector, KeyOf(c->incrementCapacityKey));
        };
    }
    c->OnApplyBuffs += [bus, c] {
        for (ResConverterTransactorComponent* t : bus->GetAllResConvertersTransactors())
            bus->OnSetResConverterTransferCooldownDurationIncrement(
                t, KeyOf(c->editAllResConverterTransfersIncrementKey), c->incrementAllResConverterTransfersDuration);
    };
    // The converters are fetched anew here instead of being remembered from the apply hook, so
    // removal works on whatever the bus lists at that moment.
    c->OnRemoveBuffs += [bus, c] {
        for (ResConverterTransactorComponent* t : bus->GetAllResConvertersTransactors())
            bus->OnRemoveResConverterTransferCooldownDurationIncrement(
                t, KeyOf(c->editAllResConverterTransfersIncrementKey));
    };
    WireVehicleHooks(c, bus, VehicleType::Excavator);
}

void VehicleExcavatorSystem::Activate(VehicleExcavatorComponent* c) {
    // Boarding is refused as a whole when the fuel check fails; nothing has been changed by then,
    // so no clean-up is needed.
    if (!c || !c->GetVehicleFuelValidation()) return;
    c->isActive = true;
    if (engine::GameObject* m = c->model.get()) m->SetActive(true);
    for (VehicleUtilityClasses::TransformRelay& r : c->transformRelaysOnActivate) r.Relay();
    c->OnApplyBuffs();
    c->OnOverrideMass(c->overrideMass);
    c->OnDisableVehicleApplierRenderers();
    c->OnStartDecreasingFuel();
    // The camera takes the value last computed by SetIncrementScale, which stores it without
    // sending it.
    gameEvent->OnSetCameraFOVIncrement(KeyOf(c->cameraFOVIncrementKey), c->currentCameraFOVIncrement);
    gameEvent->OnVibrate(HapticsType::Light);
}

void VehicleExcavatorSystem::Deactivate(VehicleExcavatorComponent* c) {
    if (!c) return;
    c->isActive = false;
    // Both relay lists are reset, since the update relays have been running each frame on top of
    // those fired once at boarding.
    for (VehicleUtilityClasses::TransformRelay& r : c->transformRelaysOnUpdate) r.ResetTarget();
    for (VehicleUtilityClasses::TransformRelay& r : c->transformRelaysOnActivate) r.ResetTarget();
    if (engine::GameObject* m = c->model.get()) m->SetActive(false);
    c->OnRemoveBuffs();
    // Puts back the mass kept in initialMass, the counterpart of the override sent on boarding.
    c->OnOverrideMass(c->initialMass);
    c->OnEnableVehicleApplierRenderers();
    c->OnStopDecreasingFuel();
    gameEvent->OnRemoveCameraFOVIncrement(KeyOf(c->cameraFOVIncrementKey));
    gameEvent->OnVibrate(HapticsType::Tiny);
}

// A second call during a shake sets the elapsed time back to zero, so the shake lasts a full delay
// after the latest call.
void VehicleExcavatorSystem::PlayDropShake(VehicleExcavatorComponent* c) {
    if (!c || !c->isActive) return;
    SetDropShake(c, true);
    c->isDropShaking = true;
    c->dropShakingAnimationTime = 0.0f;
}

void VehicleExcavatorSystem::SetIncrementCapacity(VehicleExcavatorComponent* c, int value) {
    if (!c) return;
    c->currentIncrementCapacity = value;
    // A driven excavator gets the new amount at once by running the apply hooks again under the
    // same keys; a parked one only stores it until the next boarding.
    if (c->isActive) c->OnApplyBuffs();
}

void VehicleExcavatorSystem::SetIncrementScale(VehicleExcavatorComponent* c, float increment) {
    if (!c) return;
    // The scale is built from the initial one and not from the current one, so calls do not add
    // up: from a scale of 1, increments of 0.2 and then 0.5 give 1.2 and then 1.5.
    if (engine::GameObject* m = c->model.get())
        m->transform().set_localScale(c->intialScale + engine::Vector3(increment, increment, increment));
    // With a base of 5 and 10 per unit of scale, an increment of 0.5 gives 10.
    c->currentCameraFOVIncrement = c->baseCameraFOVIncrement + c->cameraFOVIncrementPerScaleIncrement * increment;
}

void VehicleExcavatorSystem::OnUpdate(float deltaTime) {
    if (!chunk) return;
    chunk->Iterate<VehicleExcavatorComponentGroup>(
        [this](VehicleExcavatorComponentGroup& g, float dt) { UpdateExcavator(g.data1, dt); }, deltaTime);
}

void VehicleExcavatorSystem::UpdateExcavator(VehicleExcavatorComponent* c, float deltaTime) {
    if (!c->isActive) return;
    // The relays come before the shake check, because they must run on frames without a shake too.
    for (VehicleUtilityClasses::TransformRelay& r : c->transformRelaysOnUpdate) r.Relay();
    if (!c->isDropShaking) return;
    c->dropShakingAnimationTime += deltaTime;
    // The shake ends on the first frame that reaches the delay: with a delay of 0.5 and frames of
    // 0.2 seconds, that is the third one, at 0.6.
    if (c->dropShakingAnimationTime < c->autoStopDropShakeDelay) return;
    SetDropShake(c, false);
    c->isDropShaking = false;
    c->dropShakingAnimationTime = 0.0f;
}

}  // namespace game
