/*
 * Runs the wrecking ball ride from boarding to leaving. Set-up resets each record and wires its
 * hooks to the event bus; Activate and Deactivate then work through those hooks, one undoing what
 * the other did. During a ride each physics step poses the relay targets and pulls the ball down.
 * Splitter level and scale are kept in the record, so they may be set before a ride as well as
 * during one.
 */
#include "game/machines/VehicleWreckingBallSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/KeyInt.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/machines/SplitterComponent.h"
#include "game/machines/VehicleHooks.h"
#include "game/machines/VehicleWreckingBallComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/services/HapticsType.h"

namespace game {

namespace {

// Records without a key share the id 0.
int KeyOf(const KeyInt* key) { return key ? key->key : 0; }

// An axis whose initial scale is zero has no ratio, so 1 leaves its anchor as captured.
float Ratio(float scale, float initial) { return initial != 0.0f ? scale / initial : 1.0f; }

}  // namespace

void VehicleWreckingBallSystem::SetupEvents() {
    // Kept so that OnFixedUpdate can walk the records.
    chunk = ConnectSetup<&VehicleWreckingBallSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<VehicleWreckingBallComponentGroup>()));
    GameEvent& e = *gameEvent;
    Assign(e.OnActivateVehicleWreckingBall, engine::Bind<&VehicleWreckingBallSystem::Activate>(this));
    Assign(e.OnDeactivateVehicleWreckingBall, engine::Bind<&VehicleWreckingBallSystem::Deactivate>(this));
    Assign(e.OnSetWreckingBallSplitterLevel, engine::Bind<&VehicleWreckingBallSystem::SetSplitterLevel>(this));
    Assign(e.OnSetWreckingBallIncrementScale, engine::Bind<&VehicleWreckingBallSystem::SetIncrementScale>(this));
}

void VehicleWreckingBallSystem::OnSetupComponent(ComponentGroup* group) {
    VehicleWreckingBallComponent* c = static_cast<VehicleWreckingBallComponentGroup*>(group)->data1;
    // Goes before the wiring, since it empties the hooks that the lines below fill.
    c->ResetRuntimeData();
    GameEvent* bus = gameEvent;
    WireVehicleHooks(c, bus, VehicleType::WreckingBall);
    SplitterComponent* splitter = nullptr;
    if (c->owner()->TryGetComponent(splitter)) {
        // The level is read from the record when the hook runs, not when it is wired, so
        // SetSplitterLevel can run the hook again to pass on a new level.
        c->OnActivateSplitter = [bus, c, splitter] {
            bus->OnActivateSplitter(splitter);
            bus->OnAddSplitterLevelIncrement(splitter, KeyOf(c->splitterLevelKey), c->currentSplitterLevel);
        };
        c->OnDeactivateSplitter = [bus, splitter] { bus->OnDeactivateSplitter(splitter); };
    }
    ResCollectorComponent* collector = nullptr;
    if (c->owner()->TryGetComponent(collector)) {
        c->OnActivateResCollector = [bus, collector] { bus->OnActivateResCollector(collector); };
        c->OnDeactivateResCollector = [bus, collector] { bus->OnDeactivateResCollector(collector); };
    }
}

// Fits the hinge to the model's present scale by multiplying the captured anchor, axis by axis, by
// current over initial scale. Starting from the captured anchor keeps repeated calls from
// compounding. With an initial scale of 0.77 and a current one of 1.54 the ratio is 2, so an
// anchor height of 1.5 becomes 3.
void VehicleWreckingBallSystem::RecalculateHingeAnchor(VehicleWreckingBallComponent* c) {
    engine::HingeJoint* hinge = c->hinge.get();
    if (!hinge) return;
    // Left on, the joint would work out a connected anchor by itself in place of the one set
    // below.
    hinge->autoConfigureConnectedAnchor = false;
    const engine::Vector3 scale = c->model ? c->model->transform().localScale() : c->intialScale;
    const engine::Vector3& a = c->initialConnectedAnchor;
    hinge->connectedAnchor = {a.x * Ratio(scale.x, c->intialScale.x), a.y * Ratio(scale.y, c->intialScale.y),
                              a.z * Ratio(scale.z, c->intialScale.z)};
}

void VehicleWreckingBallSystem::Activate(VehicleWreckingBallComponent* c) {
    // Asked before anything changes, so a refused ride leaves the record and the hero as they
    // were.
    if (!c || !c->GetVehicleFuelValidation()) return;
    c->isActive = true;
    if (engine::GameObject* m = c->model.get()) m->SetActive(true);
    c->OnOverrideMass(c->overrideMass);
    c->OnDisableVehicleApplierRenderers();
    c->OnStartDecreasingFuel();
    // Every ride starts with the ball at rest in its initial pose.
    if (engine::Rigidbody* ball = c->ball.get()) {
        ball->transform().set_localPosition(c->ballInitialPos);
        ball->transform().set_localRotation(c->ballInitialRot);
        // The body turns dynamic before its velocities are cleared, because a kinematic body does
        // not take velocities.
        ball->isKinematic = false;
        ball->set_velocity(engine::Vector3::zero());
        ball->set_angularVelocity(engine::Vector3::zero());
    }
    RecalculateHingeAnchor(c);
    c->OnActivateSplitter();
    gameEvent->OnSetCameraFOVIncrement(KeyOf(c->cameraFOVIncrementKey), c->currentCameraFOVIncrement);
    // The collector is off for the length of the ride; Deactivate switches it on again.
    c->OnDeactivateResCollector();
    gameEvent->OnVibrate(HapticsType::Light);
}

void VehicleWreckingBallSystem::Deactivate(VehicleWreckingBallComponent* c) {
    if (!c) return;
    // With the flag cleared, the next physics step no longer relays and cannot overwrite the
    // targets reset below.
    c->isActive = false;
    if (engine::GameObject* m = c->model.get()) m->SetActive(false);
    if (engine::Rigidbody* ball = c->ball.get()) ball->isKinematic = true;
    for (VehicleUtilityClasses::TransformRelay& r : c->transformRelays) r.ResetTarget();
    // This is the mass read at set-up, not the one the body had just before boarding.
    c->OnOverrideMass(c->initialMass);
    c->OnEnableVehicleApplierRenderers();
    c->OnStopDecreasingFuel();
    // The level increment stays on the switched-off splitter until the next ride replaces it.
    c->OnDeactivateSplitter();
    gameEvent->OnRemoveCameraFOVIncrement(KeyOf(c->cameraFOVIncrementKey));
    c->OnActivateResCollector();
    gameEvent->OnVibrate(HapticsType::Tiny);
}

void VehicleWreckingBallSystem::SetSplitterLevel(VehicleWreckingBallComponent* c, int level) {
    if (!c) return;
    c->currentSplitterLevel = level;
    // Outside a ride the level is only stored, and Activate hands it over; during one the hook
    // runs again so that the splitter gets it at once.
    if (c->isActive) c->OnActivateSplitter();
}

// The increment counts from the initial scale, not the current one, so a new call replaces the
// last. With the default values, 0.5 gives a scale of 1.27 per axis and a camera increment of 15 +
// 15 * 0.5 = 22.5.
void VehicleWreckingBallSystem::SetIncrementScale(VehicleWreckingBallComponent* c, float increment) {
    if (!c) return;
    if (engine::GameObject* m = c->model.get())
        m->transform().set_localScale(c->intialScale + engine::Vector3(increment, increment, increment));
    // Has to follow the scaling, as it reads the model's scale back.
    RecalculateHingeAnchor(c);
    c->currentCameraFOVIncrement = c->baseCameraFOVIncrement + c->cameraFOVIncrementPerScaleIncrement * increment;
}

void VehicleWreckingBallSystem::OnFixedUpdate(float /*deltaTime*/) {
    if (!chunk) return;
    chunk->Iterate<VehicleWreckingBallComponentGroup>([](VehicleWreckingBallComponentGroup& g) {
        VehicleWreckingBallComponent* c = g.data1;
        if (!c->isActive) return;
        for (VehicleUtilityClasses::TransformRelay& r : c->transformRelays) r.Relay();
        // Applied as an acceleration, so the pull is the same whatever the ball's mass, and it
        // comes on top of any gravity the body already feels.
        if (engine::Rigidbody* ball = c->ball.get()) ball->AddForce(c->currentGravity, engine::ForceMode::Acceleration);
    });
}

}  // namespace game
