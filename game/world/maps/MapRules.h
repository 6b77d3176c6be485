/*
 * Keeps a map's special rules as plain data: one asset owning four lists, one list per kind of
 * rule. An entry points at what it concerns and carries the values that apply to it. Nothing here
 * looks entries up, merges duplicates or rejects a null pointer, so that is left to whoever reads
 * the lists.
 */
#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "game/world/maps/MachineType.h"

namespace game {

// Declarations are enough because the rules hold only pointers; code that reads through one must
// include the full type.
class Upgrade;
class BuildingTag;
class ResItem;
class KeyInt;

// What a map imposes on upgrades, machines, building prices and producing estates.
class MapRules : public engine::Asset {
public:
    struct UpgradeRule {
        static constexpr bool zxRegisteredStruct = true;
        // The game:: prefix is required, because the accessor Upgrade() below takes over that name
        // inside the struct. The same holds for the tag, item and machine type in the other rules.
        game::Upgrade* upgrade = nullptr;
        // -1: no floor / no ceiling.
        int minLevel = -1;
        int maxLevel = -1;
        float priceMultiplier = 1.0f;

        const game::Upgrade* Upgrade() const { return upgrade; }
        int MinLevel() const { return minLevel; }
        int MaxLevel() const { return maxLevel; }
        float PriceMultiplier() const { return priceMultiplier; }
    };

    // The first building with the tag is a machine of this kind producing this item.
    struct MachineRule {
        static constexpr bool zxRegisteredStruct = true;
        game::MachineType machineType = game::MachineType::A;
        game::BuildingTag* buildingTag = nullptr;
        game::ResItem* resItem = nullptr;

        game::MachineType MachineType() const { return machineType; }
        const game::BuildingTag* BuildingTag() const { return buildingTag; }
        // Unlike the tag accessors this hands out a mutable item, even from a const rule: the
        // constness of the struct does not reach what its pointer refers to.
        game::ResItem* ResItem() const { return resItem; }
    };

    struct BuildingRule {
        static constexpr bool zxRegisteredStruct = true;
        game::BuildingTag* buildingTag = nullptr;
        KeyInt* multiplierKey = nullptr;
        float buildPriceMultiplierIncrement = 1.0f;

        const game::BuildingTag* BuildingTag() const { return buildingTag; }
        const KeyInt* MultiplierKey() const { return multiplierKey; }
        float BuildPriceMultiplierIncrement() const { return buildPriceMultiplierIncrement; }
    };

    struct EstateProduceRule {
        static constexpr bool zxRegisteredStruct = true;
        game::BuildingTag* buildingTag = nullptr;
        int produceCount = 1;
        // Seconds.
        float produceInterval = 1.0f;

        const game::BuildingTag* BuildingTag() const { return buildingTag; }
        int ProduceCount() const { return produceCount; }
        float ProduceInterval() const { return produceInterval; }
    };

    std::vector<UpgradeRule> upgradeRules;
    std::vector<MachineRule> machineRules;
    std::vector<BuildingRule> buildingRules;
    std::vector<EstateProduceRule> estateProduceRules;

    // This and the accessors after it return the list itself, not a copy, so adding to the vector
    // can invalidate a loop running over it.
    const std::vector<UpgradeRule>& UpgradeRules() const { return upgradeRules; }
    const std::vector<MachineRule>& MachineRules() const { return machineRules; }
    const std::vector<BuildingRule>& BuildingRules() const { return buildingRules; }
    const std::vector<EstateProduceRule>& EstateProduceRules() const { return estateProduceRules; }
};

}  // namespace game
