/*
 * Holds the levels of an upgrade that alters conversion time. A converter qualifies through the
 * items it makes, so the upgrade needs no direct reference to a converter.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progression/Upgrade.h"

namespace game {

class KeyInt;
class ResItem;
struct ResConverterComponent;

class Upgrade_ConvertDuration final : public Upgrade {
public:
    struct Level_ConvertDuration : Level {
        static constexpr bool zxRegisteredStruct = true;
        float increment = 0.0f;
    };

    std::vector<Level_ConvertDuration> levels_ResConverterDuration;
    // One key serves all levels and the preview too, which is how the next level's increment can
    // take the place of the present one.
    KeyInt* incrementKey = nullptr;
    std::vector<ResItem*> anyToResItems;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_ResConverterDuration); }
    int LevelCount() const override { return static_cast<int>(levels_ResConverterDuration.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;
    std::string GetDesc(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;

    // The converter makes at least one of `anyToResItems` (items compared by id).
    bool Produces(const ResConverterComponent* converter) const;

protected:
    const Level* LevelPointer(int index) const override { return &levels_ResConverterDuration[static_cast<std::size_t>(index)]; }
};

}  // namespace game
