#pragma once
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v2.h"

namespace game {

// Version 2 converts exactly like version 3.
class SaveDataModel_v2_Converter {
public:
    // Fills a new tree; throws SaveFormatError as the version-3 conversion does.
    static void ConvertTo(const SaveDataModel_v2& saveDataModel, SaveData& saveData);
};

}  // namespace game
