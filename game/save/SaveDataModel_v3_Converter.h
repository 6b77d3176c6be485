#pragma once
#include <list>
#include <vector>

#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v3.h"

namespace game {

// Copies between the save tree and the version-3 file model. Tree-to-file refills the model in
// place (every list emptied first). File-to-tree fills a new tree and checks only what no reader
// of the tree can take: a date the file must hold is missing or is no date (SaveFormatError).
// Numbers pass through unchanged, negative counts included.
class SaveDataModel_v3_Converter {
public:
    using M = SaveDataModel_v3;
    using T = SaveData;

    static void ConvertTo(const T& saveData, M& saveDataModel);
    static void ConvertTo(const M& saveDataModel, T& saveData);

    static M::DateTimeRaw ConvertFrom(const T::DateTimeRaw& date);
    static T::DateTimeRaw ConvertFrom(const M::DateTimeRaw& date);
    static void ConvertTo(const T::DateTimeRaw& from, M::DateTimeRaw& to);
    static void ConvertTo(const M::DateTimeRaw& from, T::DateTimeRaw& to);

    // File-to-tree steps shared with the older converters.
    static void ConvertTo(const M::PlayerData& from, T::PlayerData& to);
    static void ConvertTo(const M::SettingsData& from, T::SettingsData& to);
    static void ConvertTo(const M::IAPData& from, T::IAPData& to);
    static void ConvertTo(const std::vector<M::ShopWatchedCountData>& from, std::vector<T::ShopWatchedCountData>& to);
    static void ConvertTo(const M::AdsData& from, T::AdsData& to);
    static void ConvertTo(const M::TutorialData& from, T::TutorialData& to);
    static void ConvertTo(const std::vector<M::ResData>& from, std::vector<T::ResData>& to);
    static void ConvertTo(const std::vector<M::UpgradeData>& from, std::vector<T::UpgradeData>& to);
    static void ConvertTo(const M::PlayerEXPData& from, T::PlayerEXPData& to);
    static void ConvertTo(const std::vector<M::QuestData>& from, std::vector<T::QuestData>& to);
    static void ConvertTo(const M::QuestData& from, T::QuestData& to);
    static void ConvertTo(const std::vector<M::CollectionData>& from, std::vector<T::CollectionData>& to);
    static void ConvertTo(const M::VehicleFuelData& from, T::VehicleFuelData& to);
    static void ConvertTo(const std::vector<M::BuffApplierData>& from, std::vector<T::BuffApplierData>& to);
    static void ConvertTo(const std::vector<M::BuildingBuilderData>& from, std::vector<T::BuildingBuilderData>& to);
    static void ConvertTo(const std::vector<M::ResConverterData>& from, std::vector<T::ResConverterData>& to);
    static void ConvertTo(const std::vector<M::ResConverterTreasureData>& from,
                          std::vector<T::ResConverterTreasureData>& to);
    static void ConvertTo(const std::vector<M::ResKeeperData>& from, std::vector<T::ResKeeperData>& to);
    static void ConvertTo(const std::vector<M::ResDropData>& from, std::vector<T::ResDropData>& to);
    static void ConvertTo(const std::vector<M::SplitObjData>& from, std::vector<T::SplitObjData>& to);
    static void ConvertTo(const std::vector<M::PollutionAreaData>& from, std::vector<T::PollutionAreaData>& to);
    static void ConvertTo(const std::vector<M::BuffDropperParkingLotData>& from,
                          std::vector<T::BuffDropperParkingLotData>& to);
    static std::vector<T::ResCountData> ConvertResCounts(const std::vector<M::ResCountData>& from);

    // A date the file must hold, as a valid tree date; `where` names it in the error.
    static T::DateTimeRaw RequireDate(const M::Date& date, const char* where);
};

}  // namespace game
