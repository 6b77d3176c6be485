/*
 * Holds the level table of an upgrade that pairs a multiplier per level with one ResItem, and
 * exposes that table to the base class through the level accessors.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class ResItem;

class Upgrade_ResMultiplier final : public Upgrade {
public:
    struct Level_ResMultiplier : Level {
        static constexpr bool zxRegisteredStruct = true;
        // A default of 1 leaves a multiplied value unchanged.
        float multiplier = 1.0f;
    };

    std::vector<Level_ResMultiplier> levels_ResMultiplier;
    // Plain pointer, null until set; this class does not free it.
    ResItem* resItem = nullptr;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_ResMultiplier); }
    int LevelCount() const override { return static_cast<int>(levels_ResMultiplier.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    // No bounds check: index must lie in 0 to LevelCount() - 1.
    const Level* LevelPointer(int index) const override { return &levels_ResMultiplier[static_cast<std::size_t>(index)]; }
};

}  // namespace game
