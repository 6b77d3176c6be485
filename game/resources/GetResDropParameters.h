#pragma once
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/resources/ResCount.h"

namespace game {

class ResItem;

// A drop matches when it gives at least MinItemCount and its item is one of AnyResItems or is
// worth enough in some entry of AnyValues; with both lists empty nothing matches.
struct GetResDropParameters {
    GetResDropParameters() = default;
    GetResDropParameters(engine::Vector3 targetPos, int minItemCount, std::vector<ResItem*> anyResItems,
                         std::vector<ResCount> anyValues)
        : TargetPos(targetPos),
          MinItemCount(minItemCount),
          AnyResItems(std::move(anyResItems)),
          AnyValues(std::move(anyValues)) {}

    engine::Vector3 TargetPos;
    int MinItemCount = 0;
    std::vector<ResItem*> AnyResItems;
    std::vector<ResCount> AnyValues;
};

}  // namespace game
