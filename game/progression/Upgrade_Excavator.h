/*
 * Defines an upgrade whose rows pair a whole-number capacity increment with a fractional scale
 * increment.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class Upgrade_Excavator final : public Upgrade {
public:
    struct Level_Excavator : Level {
        static constexpr bool zxRegisteredStruct = true;
        // Another value added to this row also needs an entry in the registration and an event
        // call in ApplyUpgrade to have an effect.
        int incrementCapacity = 0;
        float scaleIncrement = 0.0f;
    };

    std::vector<Level_Excavator> levels_Excavator;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_Excavator); }
    int LevelCount() const override { return static_cast<int>(levels_Excavator.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    const Level* LevelPointer(int index) const override { return &levels_Excavator[static_cast<std::size_t>(index)]; }
};

}  // namespace game
