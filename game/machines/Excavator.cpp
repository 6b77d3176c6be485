/*
 * Drives an arm-shake animation from the presence of a matching building. Update calls Find at a
 * fixed interval, which searches a sphere for a building or, while it holds a valid one, only
 * checks the distance to it. currentBuilding decides between the two, and the animator flag is set
 * to match the outcome.
 */
#include "game/machines/Excavator.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTag.h"

namespace game {

namespace {

// A building whose object is switched off in the hierarchy counts as gone, so Find drops it and
// searches again.
bool IsValid(const BuildingComponent* b) {
    return b && b->owner() && b->owner()->sceneObject && b->owner()->sceneObject->activeInHierarchy();
}

}  // namespace

void Excavator::SetShake(bool value) {
    if (engine::Animator* a = animator.get()) a->SetBool(Parameter_DropShake, value);
}

void Excavator::Update() {
    checkCountdown_ -= engine::Time::deltaTime();
    if (checkCountdown_ > 0.0f) return;
    // Set to the full interval instead of added to, so one long frame leads to one search and not
    // to a series.
    checkCountdown_ = CHECK_INTERVAL;
    Find();
}

void Excavator::Find() {
    BuildingComponent* current = currentBuilding.get();
    if (!IsValid(current)) {
        currentBuilding = {};
        const engine::Vector3 at = findOverlapPosition ? findOverlapPosition->position() : transform().position();
        std::array<engine::Collider*, 32> hits{};
        // At most 32 colliders are looked at, and the first match in the returned order wins,
        // which need not be the nearest building.
        const int n = engine::Physics::OverlapSphereNonAlloc(at, findOverlapRadius, hits);
        for (int i = 0; i < n; ++i) {
            EntityComponent* holder = nullptr;
            BuildingComponent* building = nullptr;
            if (!hits[static_cast<std::size_t>(i)] ||
                !EntityComponentProxyUtility::TryGetEntityComponent(*hits[static_cast<std::size_t>(i)], holder) ||
                !holder->owner() || !holder->owner()->TryGetComponent(building) ||
                building->buildingTag != targetDropShakeBuildingTag)
                continue;
            currentBuilding = RecordHandle<BuildingComponent>(building);
            SetShake(true);
            return;
        }
        SetShake(false);
        return;
    }
    // Measured from this object to the building's origin, whereas the search looks for colliders
    // around findOverlapPosition when that is set. With the defaults, a building whose collider is
    // met within 1.66 is kept until its origin is more than 4.44 away.
    if (engine::Vector3::Distance(current->owner()->sceneObject->transform().position(), transform().position()) >
        maxDistanceToTargetBuilding) {
        currentBuilding = {};
        SetShake(false);
    }
}

ZX_REGISTER(Excavator, ZX_BASES(engine::Behaviour), animator, targetDropShakeBuildingTag, findOverlapRadius,
            findOverlapPosition, maxDistanceToTargetBuilding);

}  // namespace game
