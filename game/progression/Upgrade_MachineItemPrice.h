/*
 * Holds the levels of an upgrade that multiplies the product price of a machine type. It covers
 * the type rather than a single machine, and supplies its own text and icon.
 */
#pragma once
#include <string>
#include <vector>

#include "game/world/maps/MachineType.h"
#include "game/progression/Upgrade.h"

namespace game {

class KeyInt;

class Upgrade_MachineItemPrice final : public Upgrade {
public:
    // Rich-text tag that GetDesc puts directly before both the present and the next price.
    static constexpr const char* SPRITE_NAME_MONEY = "<sprite name=\"res_money\">";
    struct Level_MachineItemPrice : Level {
        static constexpr bool zxRegisteredStruct = true;
        float multiplier = 0.0f;
    };

    std::vector<Level_MachineItemPrice> levels_MachineItemPrice;
    KeyInt* multiplierKey = nullptr;
    // Selects the machine in ApplyUpgrade, GetDesc and GetDynamicIcon alike, so price, text and
    // icon follow the same type.
    game::MachineType machineType = game::MachineType::A;

    std::vector<const Level*> Levels() const override { return LevelsOf(levels_MachineItemPrice); }
    int LevelCount() const override { return static_cast<int>(levels_MachineItemPrice.size()); }
    void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;
    std::string GetDesc(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) override;
    engine::Sprite* GetDynamicIcon(GameEvent* gameEvent) override;

protected:
    const Level* LevelPointer(int index) const override { return &levels_MachineItemPrice[static_cast<std::size_t>(index)]; }
};

}  // namespace game
