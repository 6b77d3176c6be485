#pragma once

namespace game {

class SaleTriggerConditions {
public:
    // The values are the stored ids.
    enum class SaleTriggerID : int {
        VIPPack = 0,
        NoAdsPack = 1,
        NoAdsInfiniteFuel = 2,
        NoAdsOneDay = 3,
        InfiniteFuelOneHour = 4,
        SpeedDrinkOneHour = 5,
        Diamond100 = 6,
    };
};

}  // namespace game
