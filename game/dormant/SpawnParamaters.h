#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

namespace game {

class EntityComponent;

// What an applier or an explosion hands to a target: the effect template, where the giver
// stands, and how many of the target's points receive the effect.
class SpawnParamaters {
public:
    SpawnParamaters(EntityComponent* prefab, engine::Vector3 applierPos, std::int32_t spawnCountMax)
        : Prefab(prefab), ApplierPos(applierPos), SpawnCountMax(spawnCountMax) {}
    EntityComponent* Prefab;
    engine::Vector3 ApplierPos;
    std::int32_t SpawnCountMax;
};

}  // namespace game
