#pragma once
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v2.h"

namespace game {

// Version 2 converts exactly like version 3.
class SaveDataModel_v2_Converter {
public:
    // Refills the model in place as the version-3 conversion does and sets its version to 2.
    // Nothing in the game writes version 2.
    static void ConvertTo(const SaveData& saveData, SaveDataModel_v2& saveDataModel);
    // Fills a new tree; throws SaveFormatError as the version-3 conversion does.
    static void ConvertTo(const SaveDataModel_v2& saveDataModel, SaveData& saveData);
};

}  // namespace game
