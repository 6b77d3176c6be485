/*
 * Describes an upgrade that adds whole units to the collector's maximum capacity, one row per
 * level.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class KeyInt;

class Upgrade_MaxCapacity final : public Upgrade {
public:
    struct Level_MaxCapacity : Level {
        static constexpr bool zxRegisteredStruct = true;
        int increment = 0;
    };

    std::vector<Level_MaxCapacity> levels_MaxCapacity;
    // May be null; the increment then goes out under key 0, the same key as for any other upgrade
    // that lacks one.
    KeyInt* incrementKey = nullptr;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_MaxCapacity); }
    int LevelCount() const override { return static_cast<int>(levels_MaxCapacity.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    const Level* LevelPointer(int index) const override { return &levels_MaxCapacity[static_cast<std::size_t>(index)]; }
};

}  // namespace game
