#pragma once
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

class BuildingTag;

// The nearest-building query: a building matches when its tag is listed and its state fits.
struct GetBuildingParameters {
    enum class BuildingComponentState { Ignore = 0, NotBuilt = 1, Built = 2 };

    GetBuildingParameters(engine::Vector3 targetPos, std::vector<BuildingTag*> targetTags,
                          BuildingComponentState state)
        : TargetPos(targetPos), TargetTags(std::move(targetTags)), BuildingState(state) {}

    engine::Vector3 TargetPos;
    std::vector<BuildingTag*> TargetTags;
    BuildingComponentState BuildingState;
};

}  // namespace game
