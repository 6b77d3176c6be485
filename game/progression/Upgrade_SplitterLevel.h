/*
 * Declares the splitter upgrade: a table of per-level values plus the key under which ApplyUpgrade
 * files the increment.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class KeyInt;

class Upgrade_SplitterLevel final : public Upgrade {
public:
    struct Level_SplitterLevel : Level {
        static constexpr bool zxRegisteredStruct = true;
        int splitterLevel = 0;
    };

    std::vector<Level_SplitterLevel> levels_SplitterLevel;
    // Null until set and not freed here; ApplyUpgrade hands it to UpgradeTargets::KeyOf.
    KeyInt* incrementKey = nullptr;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_SplitterLevel); }
    int LevelCount() const override { return static_cast<int>(levels_SplitterLevel.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

protected:
    // The cast turns a negative index into a huge one and operator[] does not check it, so callers
    // must stay within 0 to LevelCount() - 1.
    const Level* LevelPointer(int index) const override { return &levels_SplitterLevel[static_cast<std::size_t>(index)]; }
};

}  // namespace game
