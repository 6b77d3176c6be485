#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "game/resources/ResCount.h"

namespace game {

// The price of the upgrade that reaches one level: duplicate copies of the card and resources.
struct CollectionUpgradeCostDataItem {
    static constexpr bool zxRegisteredStruct = true;

    int count = 0;
    std::vector<ResCount> cost;

    int Count() const { return count; }
    const std::vector<ResCount>& Cost() const { return cost; }
};

// Indexed by the level an upgrade reaches.
class CollectionUpgradeCostData : public engine::Asset {
public:
    std::vector<CollectionUpgradeCostDataItem> upgradeCostDataItems;

    const std::vector<CollectionUpgradeCostDataItem>& UpgradeCostDataItems() const { return upgradeCostDataItems; }
};

}  // namespace game
