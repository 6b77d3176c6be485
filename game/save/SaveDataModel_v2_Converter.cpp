/*
 * Passes both directions to the version-3 conversion through the base class, whose records version
 * 2 inherits.
 */
#include "game/save/SaveDataModel_v2_Converter.h"

#include "game/save/SaveDataModel_v3_Converter.h"

namespace game {

void SaveDataModel_v2_Converter::ConvertTo(const SaveData& saveData, SaveDataModel_v2& saveDataModel) {
    SaveDataModel_v3_Converter::ConvertTo(saveData, static_cast<SaveDataModel_v3&>(saveDataModel));
    // Must come last, because the version-3 conversion has just set it to 3.
    saveDataModel.version = 2;
}

void SaveDataModel_v2_Converter::ConvertTo(const SaveDataModel_v2& saveDataModel, SaveData& saveData) {
    SaveDataModel_v3_Converter::ConvertTo(static_cast<const SaveDataModel_v3&>(saveDataModel), saveData);
}

}  // namespace game
