/*
 * Declares the stamina upgrade, whose table holds one maximum-stamina increment per level.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class Upgrade_Stamina final : public Upgrade {
public:
    static constexpr const char* UPGRADE_STAMINA_ID = "Upgrade_Stamina";
    struct Level_Stamina : Level {
        static constexpr bool zxRegisteredStruct = true;
        int staminaIncrement = 0;
    };

    // Order matters: ApplyUpgrade takes the bar's range from the first and last rows.
    std::vector<Level_Stamina> levels_Stamina;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_Stamina); }
    int LevelCount() const override { return static_cast<int>(levels_Stamina.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    // Unchecked access, so index must be from 0 to LevelCount() - 1; on an empty table no index is
    // valid.
    const Level* LevelPointer(int index) const override { return &levels_Stamina[static_cast<std::size_t>(index)]; }
};

}  // namespace game
