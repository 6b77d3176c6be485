/*
 * Describes an upgrade of the player's movement speed, with one value per level and one key for
 * all levels.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class KeyInt;

class Upgrade_MoveSpeed final : public Upgrade {
public:
    struct Level_MoveSpeed : Level {
        static constexpr bool zxRegisteredStruct = true;
        // ApplyUpgrade hands this unchanged to the event that adds a speed increment; a row holds
        // 0 until its data is set.
        float moveSpeedMultiplier = 0.0f;
    };

    std::vector<Level_MoveSpeed> levels_MoveSpeed;
    KeyInt* multiplierKey = nullptr;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_MoveSpeed); }
    int LevelCount() const override { return static_cast<int>(levels_MoveSpeed.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    const Level* LevelPointer(int index) const override { return &levels_MoveSpeed[static_cast<std::size_t>(index)]; }
};

}  // namespace game
