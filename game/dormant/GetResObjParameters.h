#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

class ResObjID;
class ResObjTag;

// What a resource-object query asks for. The base kind matches nothing; the two derived kinds
// match by id or by tag.
class GetResObjParameters {
public:
    enum class HealthComponentState : std::int32_t { Ignore = 0, Alive = 1, Dead = 2 };

    GetResObjParameters(engine::Vector3 targetPos, HealthComponentState healthState)
        : TargetPos(targetPos), HealthState(healthState) {}
    virtual ~GetResObjParameters() = default;

    // The point distances are measured from.
    engine::Vector3 TargetPos;
    HealthComponentState HealthState;
};

class GetResObjParameters_ResObjID : public GetResObjParameters {
public:
    GetResObjParameters_ResObjID(engine::Vector3 targetPos, std::vector<ResObjID*> targetIDs,
                                 HealthComponentState healthState)
        : GetResObjParameters(targetPos, healthState), TargetIDs(std::move(targetIDs)) {}
    // Empty: any id.
    std::vector<ResObjID*> TargetIDs;
};

class GetResObjParameters_ResObjTag : public GetResObjParameters {
public:
    GetResObjParameters_ResObjTag(engine::Vector3 targetPos, std::vector<ResObjTag*> targetTags,
                                  HealthComponentState healthState)
        : GetResObjParameters(targetPos, healthState), TargetTags(std::move(targetTags)) {}
    // Empty: any tag.
    std::vector<ResObjTag*> TargetTags;
};

}  // namespace game
