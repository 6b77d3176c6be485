#pragma once
#include <list>
#include <vector>

#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v1.h"

namespace game {

// Version 1 converts like version 3 except: an outer map-group record is unlocked when it was
// cleared at least once, a sale's start date is a copy of its end date, and a building site is
// paid when anything at all was paid into it.
//
// Tree-to-file writes the version-1 shapes: "starCount" and "gameOverCount" as 0, no
// "lastStartedDate" and no "isPaid". Nothing in the game writes version 1.
class SaveDataModel_v1_Converter {
public:
    using M = SaveDataModel_v1;
    using T = SaveData;

    // Refills the model in place, as the version-3 conversion does, and sets its version to 1.
    static void ConvertTo(const T& saveData, M& saveDataModel);
    // Fills a new tree; throws SaveFormatError as the version-3 conversion does.
    static void ConvertTo(const M& saveDataModel, T& saveData);

    // The records whose version-1 shape differs, tree-to-file.
    static void ConvertTo(const std::vector<T::ShopSaleData>& from, std::vector<M::ShopSaleData>& to);
    static void ConvertTo(const std::list<T::MapGroupOuterData>& from, std::vector<M::MapGroupOuterData>& to);
    static void ConvertTo(const std::vector<T::BuildingTransactorData>& from,
                          std::vector<M::BuildingTransactorData>& to);
};

}  // namespace game
