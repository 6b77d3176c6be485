#pragma once
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/machines/GetBuildingParameters.h"

namespace game {

class BuildingTag;
class ComponentChunk;
class ComponentGroup;
struct BuildingComponent;

// Keeps the building records and answers which buildings of a kind are in play.
class BuildingSystem : public AGameSystem {
public:
    using GetBuildingParameters = ::game::GetBuildingParameters;

    void SetupEvents() override;

    // Among active buildings whose scene object is active, whose tag is listed and whose state
    // matches: the nearest to the target; the first of equals wins. Null when none matches.
    BuildingComponent* GetNearestBuilding(const GetBuildingParameters& parameters);
    // One slot per building group in chunk order; null where the group is not activated.
    std::vector<BuildingComponent*> GetAllBuildings();

private:
    void OnSetupComponent(ComponentGroup* group);
    static bool MatchesState(const BuildingComponent& building, GetBuildingParameters::BuildingComponentState state);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game
