/*
 * Holds a whole version-3 save as nested plain structs, with no behaviour beyond comparing dates.
 * SaveDataModel_v3_Converter fills it from the SaveData tree and reads it back. SaveDataModel_v1
 * aliases most of these records and SaveDataModel_v2 inherits all of them, so an edit here reaches
 * the older formats as well. Nothing is validated in the structs; dates are checked when the
 * converter fills a tree.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// The version-3 save file: field names are the file's keys and fields are declared in the
// file's key order. A date is optional because a new model has none until the first conversion
// from the tree fills it; a document that lacks one reads as absent.
struct SaveDataModel_v3 {
    // The numbers pass through unchanged; the model names none of them.
    enum class IAPGrantID : int {};

    // 11, 407 and 408 are stored like the named values.
    enum class OneTimeTutorialFixedID : int {
        // These numbers are what the converter stores, through casts to int, so an existing one
        // must not be renumbered or old saves would change meaning. The underlying type is fixed
        // as int, so a number without a name survives the casts.
        CanCooldownInterstitial = 0,
        HasSwipedToMove = 10,
        HasGotDiamondOnce = 100,
        HasShownProgressUIOnce = 200,
        HasShownCollectionUIOnce = 300,
        HasShownMagnetUpgradeUIOnce = 400,
        HasHiddenMagnetUpgradeUIOnce = 401,
        HasShownMachineAUpgradeUIOnce = 402,
        HasShownMachineBUpgradeUIOnce = 403,
        HasShownMachineCUpgradeUIOnce = 404,
        HasShownMachineDUpgradeUIOnce = 405,
        HasShownVehicleBulldozerUpgradeUIOnce = 406,
        HasDepletedVehicleFuelOnce = 500,
    };

    // Can hold any numbers, including the all-zero default; the converter checks validity on the
    // way into the tree. It is also built by position there, so the field order matters.
    struct DateTimeRaw {
        int y = 0;
        int mo = 0;
        int d = 0;
        int h = 0;
        int m = 0;
        int s = 0;
        friend bool operator==(const DateTimeRaw&, const DateTimeRaw&) = default;
    };
    using Date = std::optional<DateTimeRaw>;

    // Its four dates are the ones a document may lack: the tree then keeps its own. Dates in the
    // other records are required when a tree is filled.
    struct PlayerData {
        std::string id;
        int playTime = 0;
        int diedCount = 0;
        Date lastLoginDate;
        Date lastLogoutDate;
        Date currentLoginDate;
        Date currentLogoutDate;
        int loginCount = 0;
        int loginCountByDay = 1;
    };

    struct SettingsData {
        float soundEffectVolume = 0;
        float bgmVolume = 0;
        bool isVibrationEnabled = false;
        int graphicsQuality = -1;
    };

    struct IAPPurchasedNonConsumableData {
        std::string id;
        Date purchasedDate;
    };

    // All three dates must be present and valid, or filling the tree throws.
    struct IAPGrantData {
        IAPGrantID id{};
        Date firstGrantedDate;
        Date lastGrantedDate;
        Date endDate;
    };

    struct IAPData {
        std::vector<IAPPurchasedNonConsumableData> purchasedNonConsumables;
        std::vector<IAPGrantData> grants;
        // Store transaction ids already granted, oldest first; the file holds the key only when
        // the list is not empty, so a save without purchases keeps its earlier layout.
        std::vector<std::string> grantedTransactions;
    };

    struct ShopWatchedCountData {
        std::string id;
        int watchedCount = 0;
        Date lastWatchedDate;
    };

    // Both dates are required on reading, including the start date that version 1 does not have.
    struct ShopSaleData {
        std::string id;
        Date endDate;
        Date lastStartedDate;
    };

    struct ShopData {
        std::vector<ShopWatchedCountData> shopWatchedCountDatas;
        std::vector<ShopSaleData> shopSaleDatas;
    };

    struct AdsData {
        bool isNoAdsForever = false;
        // Required even when isNoAdsForever is true.
        Date disableAdsUntil;
    };

    // The flag is stored independently of the count, so a group can be unlocked with 0 clears,
    // which version 1 cannot express.
    struct MapGroupOuterData {
        std::string id;
        bool isUnlocked = false;
        int clearCount = 0;
    };

    // Two lists in the file, but both are added to the same tutorial record of the tree, the fixed
    // ids first.
    struct TutorialData {
        std::vector<OneTimeTutorialFixedID> oneTimeTutorialFixedIDs;
        std::vector<std::string> oneTimeTutorialIDs;
    };

    struct ResData {
        std::string id;
        int count = 0;
    };

    struct UpgradeData {
        std::string id;
        int level = 0;
        int subLevel = 0;
    };

    struct PlayerEXPData {
        int level = 0;
        int exp = 0;
    };

    struct QuestData {
        std::string id;
        int currentCount = 0;
        bool isRewardApplied = false;
    };

    struct CollectionData {
        int id = 0;
        int level = 0;
        int count = 0;
        std::string metaData;
    };

    struct VehicleFuelRuntimeData {
        // The number behind the tree's VehicleType. It is cast back without a range check, so
        // renumbering that enum would change what old saves mean.
        int vehicleType = 0;
        int currentFuel = 0;
        bool isIncreasing = false;
    };

    // The file puts the date before the flag, unlike the tree.
    struct VehicleFuelData {
        std::vector<VehicleFuelRuntimeData> fuelRuntimes;
        // Required on reading even when the flag below is true.
        Date infiniteFuelUntil;
        bool isInfiniteFuelForever = false;
    };

    struct BuffRuntimeData {
        std::string categoryID;
        Date until;
    };

    struct BuffApplierData {
        std::string id;
        std::vector<BuffRuntimeData> buffRuntimes;
    };

    struct ProgressData {
        int currentProgress = 0;
    };

    // Same shape as ResData but a separate type, converted by ConvertResCounts, which returns a
    // list to hand to a constructor.
    struct ResCountData {
        std::string id;
        int count = 0;
    };

    // Carries its own paid flag, so a building can have price entries and still be unpaid.
    struct BuildingTransactorData {
        std::string id;
        std::vector<ResCountData> paidPrices;
        bool isPaid = false;
    };

    struct BuildingBuilderData {
        std::string id;
        float ratio = 0;
    };

    struct ResConverterData {
        std::string id;
        std::vector<ResCountData> currentUnconverted;
        std::vector<ResCountData> currentConverted;
        float consumeCooldown = 0;
        float produceCooldown = 0;
    };

    struct ResConverterTreasureData {
        std::string id;
        std::vector<std::string> unconvertedIDs;
        float cooldown = 0;
    };

    struct ResKeeperItemData {
        std::string id;
        int count = 0;
        bool isLocked = false;
    };

    struct ResKeeperData {
        std::string id;
        std::vector<ResKeeperItemData> currentItems;
    };

    struct ResDropData {
        int i = 0;  // id
        bool c = false;  // isCollected
    };

    struct SplitObjData {
        int i = 0;  // id
        bool s = false;  // isSplit
    };

    struct PollutionAreaData {
        int i = 0;  // id
        bool p = false;  // isPolluted
    };

    struct BuffDropperParkingLotData {
        int id = 0;
        int currentInitialBuffDropIndex = 0;
    };

    // No place for the tree's runtime-only healths and branch activators.
    struct MapGroupData {
        // Empty when the tree's group has no id, as is currentMapGroupID when no group is current.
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

    // SaveDataModel_v2 overwrites this default in its constructor, and each converter sets its own
    // number again when it writes.
    int version = 3;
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
