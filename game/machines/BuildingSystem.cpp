/*
 * Answers queries about buildings through two event-bus entries, each scanning the building chunk
 * afresh without a cache. Set-up gives a record its pivot and, when a builder shares the entity, a
 * callback that reads the builder's live flag. The nearest-building query puts candidates through
 * object, tag and state checks before it measures distance; the list query looks only at
 * activation.
 */
#include "game/machines/BuildingSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingComponent.h"

namespace game {

void BuildingSystem::SetupEvents() {
    chunk = ConnectSetup<&BuildingSystem::OnSetupComponent>(entityManager->ChunkOf<BuildingComponentGroup>());

    Assign(gameEvent->GetNearestBuilding, engine::Bind<&BuildingSystem::GetNearestBuilding>(this));
    Assign(gameEvent->GetAllBuildings, engine::Bind<&BuildingSystem::GetAllBuildings>(this));
}

void BuildingSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<BuildingComponentGroup*>(group);
    BuildingComponent* building = g->data1;
    Entity& entity = *g->entity;
    if (!building->buildingPivotPos) building->buildingPivotPos = entity.transform;
    // Cleared first because the lookup below sets it only when a builder is found; a record set up
    // again without one would otherwise keep a callback to the earlier builder.
    building->GetBuildingState = nullptr;
    BuildingBuilderComponent* builder = nullptr;
    if (entity.TryGetComponent(builder)) building->GetBuildingState = [builder] { return builder->isBuilt; };
}

bool BuildingSystem::MatchesState(const BuildingComponent& building,
                                  GetBuildingParameters::BuildingComponentState state) {
    using State = GetBuildingParameters::BuildingComponentState;
    // A building without a builder has no state to compare, so it matches a request for NotBuilt
    // as well as one for Built.
    if (state == State::Ignore || !building.GetBuildingState) return true;
    const bool built = building.GetBuildingState();
    if (state == State::NotBuilt) return !built;
    if (state == State::Built) return built;
    return false;
}

BuildingComponent* BuildingSystem::GetNearestBuilding(const GetBuildingParameters& p) {
    BuildingComponent* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    chunk->Iterate<BuildingComponentGroup>([&](BuildingComponentGroup& g) {
        BuildingComponent* building = g.data1;
        const Entity& entity = *g.entity;
        if (!entity.sceneObject || !entity.sceneObject->activeInHierarchy()) return;
        // An empty tag list matches no building, so the query then returns null.
        if (std::find(p.TargetTags.begin(), p.TargetTags.end(), building->buildingTag) == p.TargetTags.end()) return;
        if (!MatchesState(*building, p.BuildingState)) return;
        const float distance = (entity.transform->position() - p.TargetPos).magnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = building;
        }
    });
    return nearest;
}

std::vector<BuildingComponent*> BuildingSystem::GetAllBuildings() {
    std::vector<BuildingComponent*> all;
    all.reserve(chunk->GroupCount());
    for (std::size_t i = 0; i < chunk->GroupCount(); ++i) {
        ComponentGroup* group = chunk->GroupAt(i);
        // Groups that are not activated are skipped and take no slot, so the result can be shorter
        // than the group count and its indexes need not match the chunk's.
        if (group->isActivated) all.push_back(static_cast<BuildingComponentGroup*>(group)->data1);
    }
    return all;
}

}  // namespace game
