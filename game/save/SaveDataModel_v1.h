/*
 * Describes a version-1 save document as plain structs. Records that did not change are aliases,
 * so they are the very same C++ types as in SaveDataModel_v3; SaveDataModel_v1_Converter relies on
 * this to move them out of a version-3 model and to pass them to the version-3 overloads. Changing
 * an aliased record in version 3 therefore changes the version-1 shape too, and a record that must
 * stay as it was needs its own struct here.
 */
#pragma once
#include <string>
#include <vector>

#include "game/save/SaveDataModel_v3.h"

namespace game {

// Version 1 differs from version 3 in three records: the outer map-group record, the shop sale
// and the building transactor (and so in the records that hold them).
struct SaveDataModel_v1 {
    using V3 = SaveDataModel_v3;
    using IAPGrantID = V3::IAPGrantID;
    using OneTimeTutorialFixedID = V3::OneTimeTutorialFixedID;
    using DateTimeRaw = V3::DateTimeRaw;
    using Date = V3::Date;
    using PlayerData = V3::PlayerData;
    using SettingsData = V3::SettingsData;
    using IAPPurchasedNonConsumableData = V3::IAPPurchasedNonConsumableData;
    using IAPGrantData = V3::IAPGrantData;
    using IAPData = V3::IAPData;
    using ShopWatchedCountData = V3::ShopWatchedCountData;
    using AdsData = V3::AdsData;
    using TutorialData = V3::TutorialData;
    using ResData = V3::ResData;
    using UpgradeData = V3::UpgradeData;
    using PlayerEXPData = V3::PlayerEXPData;
    using QuestData = V3::QuestData;
    using CollectionData = V3::CollectionData;
    using VehicleFuelRuntimeData = V3::VehicleFuelRuntimeData;
    using VehicleFuelData = V3::VehicleFuelData;
    using BuffRuntimeData = V3::BuffRuntimeData;
    using BuffApplierData = V3::BuffApplierData;
    using ProgressData = V3::ProgressData;
    using ResCountData = V3::ResCountData;
    using BuildingBuilderData = V3::BuildingBuilderData;
    using ResConverterData = V3::ResConverterData;
    using ResConverterTreasureData = V3::ResConverterTreasureData;
    using ResKeeperItemData = V3::ResKeeperItemData;
    using ResKeeperData = V3::ResKeeperData;
    using ResDropData = V3::ResDropData;
    using SplitObjData = V3::SplitObjData;
    using PollutionAreaData = V3::PollutionAreaData;
    using BuffDropperParkingLotData = V3::BuffDropperParkingLotData;

    // Has no unlocked flag: the converter derives it from clearCount, so 0 reads as locked and 1
    // or more as unlocked.
    struct MapGroupOuterData {
        std::string id;
        // Not read when a tree is filled, and neither is gameOverCount; values found in a document
        // stop here.
        int starCount = 0;
        int clearCount = 0;
        int gameOverCount = 0;
    };

    // The date is required when a tree is filled: an absent or invalid one throws.
    struct ShopSaleData {
        std::string id;
        Date endDate;
    };

    // Declared again, with version 3's member names, because its sale list must hold this
    // version's ShopSaleData.
    struct ShopData {
        std::vector<ShopWatchedCountData> shopWatchedCountDatas;
        std::vector<ShopSaleData> shopSaleDatas;
    };

    // Whether it is paid follows from paidPrices being non-empty. The counts are not looked at, so
    // a single entry with count 0 reads as paid.
    struct BuildingTransactorData {
        std::string id;
        std::vector<ResCountData> paidPrices;
    };

    // Differs from version 3 in the element type of buildingTransactors alone, yet that makes it a
    // separate type, so the converter has to move a group across member by member.
    struct MapGroupData {
        std::string id;
        ProgressData progress;
        std::vector<UpgradeData> upgrades;
        std::vector<BuildingTransactorData> buildingTransactors;
        std::vector<BuildingBuilderData> buildingBuilders;
        std::vector<ResConverterData> resConverters;
        std::vector<ResConverterTreasureData> resConverterTreasures;
        std::vector<ResKeeperData> resKeepers;
        std::vector<ResDropData> resDrops;
        std::vector<SplitObjData> splitObjs;
        std::vector<PollutionAreaData> pollutionAreas;
        std::vector<BuffDropperParkingLotData> buffDropperParkingLots;
    };

    int version = 1;
    PlayerData player;
    SettingsData settings;
    IAPData iap;
    ShopData shop;
    AdsData ads;
    std::vector<MapGroupOuterData> mapGroupsOuter;
    TutorialData tutorial;
    std::vector<ResData> res;
    std::vector<UpgradeData> playerUpgrades;
    PlayerEXPData playerEXP;
    std::vector<QuestData> quests;
    QuestData questsEndgame;
    std::vector<CollectionData> collections;
    VehicleFuelData vehicleFuel;
    std::vector<BuffApplierData> buffAppliers;
    std::string currentMapGroupID;
    std::vector<MapGroupData> mapGroups;
};

}  // namespace game
