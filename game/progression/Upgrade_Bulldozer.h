/*
 * Adds a scale increment per level to the common upgrade, for the bulldozer of the entity that
 * holds it.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class Upgrade_Bulldozer final : public Upgrade {
public:
    struct Level_Bulldozer : Level {
        static constexpr bool zxRegisteredStruct = true;
        float scaleIncrement = 0.0f;
    };

    std::vector<Level_Bulldozer> levels_Bulldozer;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_Bulldozer); }
    int LevelCount() const override { return static_cast<int>(levels_Bulldozer.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;
    std::string GetDesc(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    // The index is not checked here, so it must lie in 0 to LevelCount() - 1; the returned address
    // holds until the vector reallocates.
    const Level* LevelPointer(int index) const override { return &levels_Bulldozer[static_cast<std::size_t>(index)]; }
};

}  // namespace game
