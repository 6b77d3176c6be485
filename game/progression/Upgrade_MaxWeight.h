/*
 * Describes an upgrade that adds whole units to the maximum weight of the player's collector.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class KeyInt;

class Upgrade_MaxWeight final : public Upgrade {
public:
    struct Level_MaxWeight : Level {
        static constexpr bool zxRegisteredStruct = true;
        int increment = 0;
    };

    std::vector<Level_MaxWeight> levels_MaxWeight;
    KeyInt* incrementKey = nullptr;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_MaxWeight); }
    // Counts the rows, so the highest level is one less: three rows give levels 0 to 2.
    int LevelCount() const override { return static_cast<int>(levels_MaxWeight.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    const Level* LevelPointer(int index) const override { return &levels_MaxWeight[static_cast<std::size_t>(index)]; }
};

}  // namespace game
