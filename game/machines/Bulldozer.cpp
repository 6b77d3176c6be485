/*
 * Runs a bulldozer model from its own Unity-style callbacks. Trigger contacts add loose drops to
 * scoopedResDrops, and each Update rolls those drops, pulls them towards the scoop's centre and
 * scales the dirt mound by their number. In the same Update a timed search keeps at most one
 * breakable target and switches the attack animation on or off with it. Disabling the behaviour
 * hands the drops back to physics, so the changes made on scooping and on release must stay mirror
 * images of each other.
 */
#include "game/machines/Bulldozer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/SplitObjComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"

namespace game {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

// Moves one coordinate towards zero by step, but only while it lies outside range. With range 4
// and step 0.02, 5 becomes 4.98 and 3.9 stays. The second test stops a large step from
// overshooting: with range 0.1 and step 0.5, 0.3 becomes 0 and not -0.2.
float Centred(float value, float range, float step) {
    if (std::abs(value) <= range) return value;
    if (std::abs(value) < step) return 0.0f;
    return value > 0.0f ? value - step : value + step;
}

// A target counts only while its entity is in play, its scene object is active and it has not been
// split yet. The tests run from the outside in, so each pointer is checked before it is followed.
bool IsValid(const SplitObjComponent* s) {
    return s && s->owner() && s->owner()->inPlay() && s->owner()->sceneObject &&
           s->owner()->sceneObject->activeInHierarchy() && !s->isSplit;
}

}  // namespace

// Without a scoop collider nothing is subscribed, so the heap stays empty while the wheels and the
// target search still work.
void Bulldozer::Awake() {
    ColliderTriggerProxy* proxy = scoopCollider.get();
    if (!proxy) return;
    scroopTransform = &proxy->transform();
    proxy->OnTriggerEnterEvent += [this](engine::Collider& other) { Scoop(other); };
}

// Takes one touching drop into the heap, unless the heap is full, the collider has no drop behind
// it, the item is excluded or the drop is already held.
void Bulldozer::Scoop(engine::Collider& other) {
    if (static_cast<int>(scoopedResDrops.size()) >= referenceMaxScoopedResDrops) return;
    EntityComponent* holder = nullptr;
    ResDropComponent* drop = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner() ||
        !holder->owner()->TryGetComponent(drop))
        return;
    engine::Collider* col = drop->collider.get();
    if (!col) return;
    if (std::find(excludeResItemsFromScoop.begin(), excludeResItemsFromScoop.end(), drop->item) !=
        excludeResItemsFromScoop.end())
        return;
    // The same drop can enter the trigger more than once. A second entry in the list would make it
    // roll and slide twice per frame and count twice in the mound's height.
    if (std::any_of(scoopedResDrops.begin(), scoopedResDrops.end(),
                    [drop](const RecordHandle<ResDropComponent>& h) { return h.get() == drop; }))
        return;
    // Physics must let go of the body before the heap moves it by its transform: kinematic and
    // without gravity it no longer falls, and as a trigger it no longer pushes other bodies.
    // OnDisable undoes these same settings.
    if (engine::Rigidbody* body = col->attachedRigidbody()) {
        col->isTrigger = true;
        body->isKinematic = true;
        body->useGravity = false;
        if (drop->owner()->sceneObject) drop->owner()->sceneObject->transform().SetParent(scroopTransform.get(), true);
    }
    scoopedResDrops.emplace_back(drop);
}

// Both positions restart here, so distance covered while disabled does not spin the wheels or the
// heap in one jump. The zero countdown lets the first Update search at once.
void Bulldozer::OnEnable() {
    checkCountdown_ = 0.0f;
    lastWheelPosition_ = lastHeapPosition_ = transform().position();
}

// Releases the heap: each drop that still has a body becomes solid, falls again and leaves the
// scoop. Handles whose record is gone give null and are skipped, and the list is emptied in every
// case.
void Bulldozer::OnDisable() {
    for (const RecordHandle<ResDropComponent>& h : scoopedResDrops) {
        ResDropComponent* drop = h.get();
        engine::Collider* col = drop ? drop->collider.get() : nullptr;
        engine::Rigidbody* body = col ? col->attachedRigidbody() : nullptr;
        if (!body) continue;
        col->isTrigger = false;
        body->isKinematic = false;
        body->useGravity = true;
        if (drop->owner()->sceneObject) drop->owner()->sceneObject->transform().SetParent(nullptr, true);
    }
    scoopedResDrops.clear();
}

void Bulldozer::SetAttack(bool value) {
    if (engine::Animator* a = animator.get()) a->SetBool(Parameter_Attack, value);
}

// Works in two modes. Without a valid target it searches and takes the first match, which need not
// be the nearest; with one it only checks the distance. A target that is split or deactivated is
// therefore replaced within the same call, while one that is too far away is dropped and a new
// search waits for the next call.
void Bulldozer::FindTarget() {
    SplitObjComponent* current = currentSplitObj.get();
    if (!IsValid(current)) {
        currentSplitObj = {};
        const engine::Vector3 at = findOverlapPosition ? findOverlapPosition->position() : transform().position();
        std::array<engine::Collider*, 32> hits{};
        // At most 32 colliders are examined per search, and only the first n slots hold results.
        const int n = engine::Physics::OverlapSphereNonAlloc(at, findOverlapRadius, hits);
        for (int i = 0; i < n; ++i) {
            EntityComponent* holder = nullptr;
            SplitObjComponent* split = nullptr;
            engine::Collider* hit = hits[static_cast<std::size_t>(i)];
            if (!hit || !EntityComponentProxyUtility::TryGetEntityComponent(*hit, holder) || !holder->owner() ||
                !holder->owner()->TryGetComponent(split) || !IsValid(split))
                continue;
            currentSplitObj = RecordHandle<SplitObjComponent>(split);
            SetAttack(true);
            return;
        }
        SetAttack(false);
        return;
    }
    // Range is measured from the bulldozer itself, whereas the search may be centred on
    // findOverlapPosition.
    if (engine::Vector3::Distance(current->owner()->sceneObject->transform().position(), transform().position()) >
        maxDistanceToTarget) {
        currentSplitObj = {};
        SetAttack(false);
    }
}

void Bulldozer::Update() {
    const float dt = engine::Time::deltaTime();
    if (isFindOverlap) {
        checkCountdown_ -= dt;
        if (checkCountdown_ <= 0.0f) {
            // The countdown is set anew, not added to, so a long frame leads to one search and not
            // to several in a row.
            checkCountdown_ = CHECK_INTERVAL;
            FindTarget();
        }
    }
    const engine::Vector3 position = transform().position();
    const float moved = engine::Vector3::Distance(position, lastWheelPosition_);
    lastWheelPosition_ = position;
    // Arc length divided by radius gives the angle in radians: 0.5 units on a wheel of radius 1
    // turn it by about 28.6 degrees. The test keeps a zero radius out of the division.
    if (wheelRadius > 0.0f)
        for (const engine::Ref<engine::Transform>& wheel : wheels)
            if (wheel) wheel->Rotate({moved / wheelRadius * RAD_TO_DEG, 0.0f, 0.0f}, false);
    UpdateHeap(dt);
}

void Bulldozer::UpdateHeap(float deltaTime) {
    // Dead, detached or inactive drops must go first, because the loop below follows each handle
    // to its scene object without checking.
    std::erase_if(scoopedResDrops, [](const RecordHandle<ResDropComponent>& h) {
        const ResDropComponent* drop = h.get();
        return !drop || !drop->owner()->sceneObject || !drop->owner()->sceneObject->activeInHierarchy();
    });
    float heapY = 0.1f;
    if (!scoopedResDrops.empty()) {
        const engine::Vector3 position = transform().position();
        const float moved = engine::Vector3::Distance(position, lastHeapPosition_);
        lastHeapPosition_ = position;
        const float step = scoopCenteringSpeed * deltaTime;
        const engine::Vector3 axis = transform().right();
        for (const RecordHandle<ResDropComponent>& h : scoopedResDrops) {
            engine::Transform& t = h.get()->owner()->sceneObject->transform();
            // The new turn is multiplied on the left, so the drop rolls about the bulldozer's
            // right axis in world space, whatever way the drop itself is facing.
            if (moved > 0.0f && scoopedResDropRollRadius > 0.0f)
                t.set_rotation(engine::Quaternion::AngleAxis(moved / scoopedResDropRollRadius * RAD_TO_DEG, axis) *
                               t.rotation());
            engine::Vector3 p = t.localPosition();
            p.x = Centred(p.x, scoopAreaRange.x, step);
            p.y = Centred(p.y, scoopAreaRange.y, step);
            p.z = Centred(p.z, scoopAreaRange.z, step);
            t.set_localPosition(p);
        }
        // The mound grows in proportion to the count and stops at the reference: with the
        // defaults, 5 drops of 20 give 2.2 * 5 / 20 = 0.55. The lower bound of 1 avoids dividing
        // by zero. An empty heap keeps the flat 0.1 set above.
        const int reference = std::max(1, referenceMaxScoopedResDrops);
        heapY = scoopDirtVisualMasScaleY * static_cast<float>(std::min(static_cast<int>(scoopedResDrops.size()), reference)) /
                static_cast<float>(reference);
    }
    if (engine::Transform* heap = scoopDirtVisual.get()) {
        engine::Vector3 s = heap->localScale();
        s.y = heapY;
        heap->set_localScale(s);
    }
}

ZX_REGISTER(Bulldozer, ZX_BASES(engine::Behaviour), animator, isFindOverlap, findOverlapRadius, findOverlapPosition,
            maxDistanceToTarget, wheelRadius, wheels, scoopCollider, scoopAreaRange, scoopedResDropRollRadius,
            scoopCenteringSpeed, scoopDirtVisual, scoopDirtVisualMasScaleY, referenceMaxScoopedResDrops,
            excludeResItemsFromScoop);

}  // namespace game
