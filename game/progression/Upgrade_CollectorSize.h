/*
 * Describes an upgrade whose rows hold a collider scale increment for the player's collector,
 * together with the key it is sent under.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class KeyInt;

class Upgrade_CollectorSize final : public Upgrade {
public:
    struct Level_CollectorSize : Level {
        static constexpr bool zxRegisteredStruct = true;
        float multiplier = 0.0f;
    };

    std::vector<Level_CollectorSize> levels_CollectorSize;
    KeyInt* multiplierKey = nullptr;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_CollectorSize); }
    int LevelCount() const override { return static_cast<int>(levels_CollectorSize.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    // The base class does not know the row type, so the typed vector has to be indexed here, with
    // an index already in range.
    const Level* LevelPointer(int index) const override { return &levels_CollectorSize[static_cast<std::size_t>(index)]; }
};

}  // namespace game
