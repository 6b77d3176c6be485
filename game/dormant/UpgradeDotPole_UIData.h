#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/resources/ResCount.h"

namespace engine {
class Sprite;
}

namespace game {

class Upgrade;
struct UpgradeHolderComponent;

struct UpgradeDotPole_UIData_Desc {
    UpgradeDotPole_UIData_Desc(std::string descName, std::string value)
        : DescName(std::move(descName)), Value(std::move(value)) {}
    std::string DescName;
    std::string Value;
};

struct UpgradeDotPole_UIData_ResCount {
    UpgradeDotPole_UIData_ResCount(engine::Sprite* icon, int count, bool isEnough)
        : Icon(icon), Count(count), IsEnough(isEnough) {}
    engine::Sprite* Icon = nullptr;
    int Count = 0;
    bool IsEnough = false;
};

// What an upgrade pole shows for one level.
struct UpgradeDotPole_UIData {
    UpgradeDotPole_UIData(bool isLevelMax, int level, engine::Sprite* icon, std::vector<UpgradeDotPole_UIData_ResCount> costs,
                          std::vector<UpgradeDotPole_UIData_Desc> descs)
        : IsLevelMax(isLevelMax), Level(level), Icon(icon), Descs(std::move(descs)), Costs(std::move(costs)) {}

    bool IsLevelMax = false;
    int Level = 0;
    engine::Sprite* Icon = nullptr;
    std::vector<UpgradeDotPole_UIData_Desc> Descs;
    std::vector<UpgradeDotPole_UIData_ResCount> Costs;

    int DisplayLevel() const { return Level + 1; }
};

class UpgradeDotePole_UIData_Utilty {
public:
    // `level` is clamped to the upgrade's levels; no description rows are produced.
    static UpgradeDotPole_UIData GetUIData(const Upgrade& upgrade, int level, const std::vector<ResCount>& holderResCounts,
                                           const UpgradeHolderComponent* holder);
    // The costs of the next level, each enough when the holder's first entry of that item covers it.
    static std::vector<UpgradeDotPole_UIData_ResCount> GetCosts(const Upgrade& upgrade, int level,
                                                                const std::vector<ResCount>& holderResCounts,
                                                                bool isLevelMax);
};

}  // namespace game
