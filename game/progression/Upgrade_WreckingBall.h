/*
 * Declares the wrecking ball upgrade, in which each level carries a splitter level and a scale
 * increment that ApplyUpgrade sends together.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class Upgrade_WreckingBall final : public Upgrade {
public:
    struct Level_WreckingBall : Level {
        static constexpr bool zxRegisteredStruct = true;
        int splitterLevel = 0;
        float scaleIncrement = 0.0f;
    };

    std::vector<Level_WreckingBall> levels_WreckingBall;

    // Builds a new vector of base pointers on each call, so LevelCount is the cheaper way to get
    // the size.
    std::vector<const Level*> Levels() const override { return LevelsOf(levels_WreckingBall); }
    int LevelCount() const override { return static_cast<int>(levels_WreckingBall.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    // Does no range check; index must be from 0 to LevelCount() - 1.
    const Level* LevelPointer(int index) const override { return &levels_WreckingBall[static_cast<std::size_t>(index)]; }
};

}  // namespace game
