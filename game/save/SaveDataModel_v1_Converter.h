#pragma once
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v1.h"

namespace game {

// Version 1 converts like version 3 except: an outer map-group record is unlocked when it was
// cleared at least once, a sale's start date is a copy of its end date, and a building site is
// paid when anything at all was paid into it.
class SaveDataModel_v1_Converter {
public:
    // Fills a new tree; throws SaveFormatError as the version-3 conversion does.
    static void ConvertTo(const SaveDataModel_v1& saveDataModel, SaveData& saveData);
};

}  // namespace game
