/*
 * Runs the bulldozer from boarding to leaving. Setup resets each component, then wires its
 * callbacks and the blade's trigger; Activate and Deactivate, reached through the event bus,
 * switch the ride on and off. Trigger contacts feed Scoop, which takes drops away from physics and
 * lists them in scoopedResDrops. The frame update prunes that list, rolls and centres the heap and
 * scales the dirt visual, and Deactivate gives the listed drops back to physics.
 */
#include "game/machines/VehicleBulldozerSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/KeyInt.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/machines/VehicleBulldozerComponent.h"
#include "game/machines/VehicleHooks.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/services/HapticsType.h"

namespace game {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

// A missing key becomes 0, both when the camera increment is set and when it is removed, so the
// two calls still match.
int KeyOf(const KeyInt* key) { return key ? key->key : 0; }

// Moves a coordinate one step towards zero while it lies outside the range, and leaves it alone
// inside. With range 0.5 and step 0.05, 0.52 becomes 0.47 and then rests. A step larger than the
// value gives 0 instead of overshooting to the other side: 0.55 with step 0.6 becomes 0, not
// -0.05.
float Centred(float value, float range, float step) {
    if (std::abs(value) <= range) return value;
    if (std::abs(value) < step) return 0.0f;
    return value > 0.0f ? value - step : value + step;
}

}  // namespace

void VehicleBulldozerSystem::SetupEvents() {
    chunk = ConnectSetup<&VehicleBulldozerSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<VehicleBulldozerComponentGroup>()));
    GameEvent& e = *gameEvent;
    Assign(e.OnActivateVehicleBulldozer, engine::Bind<&VehicleBulldozerSystem::Activate>(this));
    Assign(e.OnDeactivateVehicleBulldozer, engine::Bind<&VehicleBulldozerSystem::Deactivate>(this));
    Assign(e.OnSetBulldozerIncrementScale, engine::Bind<&VehicleBulldozerSystem::SetIncrementScale>(this));
}

void VehicleBulldozerSystem::OnSetupComponent(ComponentGroup* group) {
    VehicleBulldozerComponent* c = static_cast<VehicleBulldozerComponentGroup*>(group)->data1;
    // Comes first because it clears the callbacks that the rest of this method assigns.
    c->ResetRuntimeData();
    if (ColliderTriggerProxy* proxy = c->scoopCollider.get()) {
        // Clearing before subscribing keeps a repeated setup from leaving two handlers that would
        // both call Scoop for one contact.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, c](engine::Collider& other) { Scoop(c, other); };
    }
    GameEvent* bus = gameEvent;
    WireVehicleHooks(c, bus, VehicleType::Bulldozer);
    ResCollectorComponent* collector = nullptr;
    // The magnet callbacks need a collector on the same entity. Without one this block is skipped;
    // the reset has already supplied a filter that accepts any drop.
    if (c->owner()->TryGetComponent(collector)) {
        c->OnActivateResCollector = [bus, collector] { bus->OnActivateResCollector(collector); };
        c->OnDeactivateResCollector = [bus, collector] { bus->OnDeactivateResCollector(collector); };
        c->IsCollectableByResCollector = [bus, collector](ResDropComponent* drop) {
            return bus->IsCollectableByResCollector(collector, drop);
        };
    }
}

// Takes one touched drop into the heap. All refusals come before the first change, so a rejected
// drop keeps its collider, body and parent as they were.
void VehicleBulldozerSystem::Scoop(VehicleBulldozerComponent* c, engine::Collider& other) {
    // At the default limit of 40, a contact made while 40 drops are held is ignored; pruning in
    // UpdateBulldozer can free places again.
    if (static_cast<int>(c->scoopedResDrops.size()) >= c->currentMaxScoopResDropCount) return;
    EntityComponent* holder = nullptr;
    ResDropComponent* drop = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner() ||
        !holder->owner()->TryGetComponent(drop))
        return;
    // A drop already in the blade is a trigger.
    engine::Collider* col = drop->collider.get();
    if (!col || col->isTrigger || !drop->canBeCollected) return;
    const auto& excluded = c->excludeResItemsFromScoop;
    if (std::find(excluded.begin(), excluded.end(), drop->item) != excluded.end()) return;
    if (!c->IsCollectableByResCollector(drop)) return;
    if (engine::Rigidbody* body = col->attachedRigidbody()) {
        // As a kinematic trigger without gravity the drop no longer falls or pushes against
        // things, so UpdateBulldozer can place it by local position under the scoop parent.
        // Deactivate reverses these settings.
        col->isTrigger = true;
        body->isKinematic = true;
        body->useGravity = false;
        if (drop->owner()->sceneObject)
            drop->owner()->sceneObject->transform().SetParent(c->scoopResDropsParent.get(), true);
    }
    c->scoopedResDrops.emplace_back(drop);
    // The quest count rises at the moment of scooping, not when the heap is put down.
    gameEvent->OnQuest_ResItemIncreased(drop->item, 1);
}

void VehicleBulldozerSystem::Activate(VehicleBulldozerComponent* c) {
    // Fuel is checked before anything changes, so a refused ride leaves model, mass, camera and
    // magnet untouched.
    if (!c || !c->GetVehicleFuelValidation()) return;
    c->isActive = true;
    if (engine::GameObject* m = c->model.get()) m->SetActive(true);
    for (VehicleUtilityClasses::TransformRelay& r : c->transformRelays) r.Relay();
    c->OnOverrideMass(c->overrideMass);
    c->OnDisableVehicleApplierRenderers();
    c->OnStartDecreasingFuel();
    // Uses the increment last computed by SetIncrementScale, or the base value after a reset.
    gameEvent->OnSetCameraFOVIncrement(KeyOf(c->cameraFOVIncrementKey), c->currentCameraFOVIncrement);
    // The magnet ignores drops while the blade takes them.
    c->OnDeactivateResCollector();
    gameEvent->OnVibrate(HapticsType::Light);
}

// Undoes Activate and releases the heap. It does not test isActive, so a call for a bulldozer that
// is not being driven runs the same steps.
void VehicleBulldozerSystem::Deactivate(VehicleBulldozerComponent* c) {
    if (!c) return;
    c->isActive = false;
    for (const RecordHandle<ResDropComponent>& handle : c->scoopedResDrops) {
        // A drop may have gone since the last update pruned the list, so each handle is resolved
        // and tested again here.
        ResDropComponent* drop = handle.get();
        if (!drop || !drop->owner()->sceneObject) continue;
        drop->owner()->sceneObject->transform().SetParent(nullptr, true);
        engine::Collider* col = drop->collider.get();
        if (!col) continue;
        col->isTrigger = false;
        if (engine::Rigidbody* body = col->attachedRigidbody()) {
            // The body must become dynamic again for gravity to act on it; zeroing the velocity
            // lets the drop start from rest where the blade left it.
            body->isKinematic = false;
            body->useGravity = true;
            body->set_velocity(engine::Vector3::zero());
        }
    }
    // Emptied only after the loop has released the drops, so the next ride starts with full
    // capacity.
    c->scoopedResDrops.clear();
    if (engine::GameObject* m = c->model.get()) m->SetActive(false);
    for (VehicleUtilityClasses::TransformRelay& r : c->transformRelays) r.ResetTarget();
    c->OnOverrideMass(c->initialMass);
    c->OnEnableVehicleApplierRenderers();
    c->OnStopDecreasingFuel();
    gameEvent->OnRemoveCameraFOVIncrement(KeyOf(c->cameraFOVIncrementKey));
    c->OnActivateResCollector();
    gameEvent->OnVibrate(HapticsType::Tiny);
}

// Works from the stored base values, so repeated calls replace the increment instead of adding up.
// With the default fields, an increment of 0.2 gives a scale of 0.97 on each axis and a camera
// increment of 15 + 15 * 0.2 = 18.
void VehicleBulldozerSystem::SetIncrementScale(VehicleBulldozerComponent* c, float increment) {
    if (!c) return;
    if (engine::GameObject* m = c->model.get())
        m->transform().set_localScale(c->intialScale + engine::Vector3(increment, increment, increment));
    c->currentCameraFOVIncrement = c->baseCameraFOVIncrement + c->cameraFOVIncrementPerScaleIncrement * increment;
}

void VehicleBulldozerSystem::OnUpdate(float deltaTime) {
    if (!chunk) return;
    chunk->Iterate<VehicleBulldozerComponentGroup>(
        [this](VehicleBulldozerComponentGroup& g, float dt) { UpdateBulldozer(g.data1, dt); }, deltaTime);
}

void VehicleBulldozerSystem::UpdateBulldozer(VehicleBulldozerComponent* c, float deltaTime) {
    if (!c->isActive || !c->owner()->sceneObject) return;
    engine::Transform& player = c->owner()->sceneObject->transform();
    const engine::Vector3 position = player.position();
    const float distance = engine::Vector3::Distance(position, c->lastPosition);
    // Rolling without slipping: distance over radius is the angle in radians. Moving 0.1 units on
    // a wheel of radius 1 turns it about 5.7 degrees. The test also prevents a division by zero.
    if (c->wheelRadius > 0.0f)
        for (const engine::Ref<engine::Transform>& wheel : c->wheels)
            if (wheel) wheel->Rotate({distance / c->wheelRadius * RAD_TO_DEG, 0.0f, 0.0f}, false);

    // A drop that its own system took out of play leaves the heap.
    std::erase_if(c->scoopedResDrops, [](const RecordHandle<ResDropComponent>& h) {
        const ResDropComponent* drop = h.get();
        return !drop || !drop->owner()->sceneObject || !drop->owner()->sceneObject->activeInHierarchy();
    });
    engine::Transform* heap = c->scoopDirtVisual.get();
    const int count = static_cast<int>(c->scoopedResDrops.size());
    float heapY = c->scoopDirtVisualMinScaleY;
    if (count > 0) {
        if (engine::Transform* parent = c->scoopResDropsParent.get()) {
            if (c->scoopedResDropRollRadius > 0.0f) {
                const float degrees = distance / c->scoopedResDropRollRadius * RAD_TO_DEG;
                // Multiplying from the left applies the turn about the player's right axis in
                // world space, whatever rotation the heap has gathered so far.
                parent->set_rotation(engine::Quaternion::AngleAxis(degrees, player.right()) * parent->rotation());
            }
        }
        const float step = c->scoopCenteringSpeed * deltaTime;
        for (const RecordHandle<ResDropComponent>& h : c->scoopedResDrops) {
            // Dereferenced without checks because the pruning above has just removed entries
            // lacking a drop or a scene object; keep that order.
            engine::Transform& t = h.get()->owner()->sceneObject->transform();
            engine::Vector3 p = t.localPosition();
            p.x = Centred(p.x, c->scoopAreaRange.x, step);
            p.y = Centred(p.y, c->scoopAreaRange.y, step);
            p.z = Centred(p.z, c->scoopAreaRange.z, step);
            t.set_localPosition(p);
        }
        // At least 1, so a limit of zero cannot divide by zero. The count is capped as well, in
        // case the limit falls below the load. Ten drops of 40 give 2.2 * 10 / 40 = 0.55.
        const int max = std::max(1, c->currentMaxScoopResDropCount);
        heapY = c->scoopDirtVisualMasScaleY * static_cast<float>(std::min(count, max)) / static_cast<float>(max);
    }
    if (heap) {
        engine::Vector3 s = heap->localScale();
        s.y = heapY;
        heap->set_localScale(s);
    }
    c->lastPosition = position;
}

}  // namespace game
