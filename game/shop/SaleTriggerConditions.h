#pragma once

namespace game {

class SaleTriggerConditions {
public:
    // Only the triggers that other features raise so far; the values are the stored ids.
    enum class SaleTriggerID : int { VIPPack = 0, NoAdsInfiniteFuel = 2, InfiniteFuelOneHour = 4, SpeedDrinkOneHour = 5 };
};

}  // namespace game
