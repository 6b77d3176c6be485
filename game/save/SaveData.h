/*
 * Holds a game's progress in memory as a tree of small value records that systems fill and read
 * between a load and a save. The root owns the records that belong to no single map, such as
 * player, settings, purchases, shop and quests, and keeps the state of each map group in a record
 * of its own, looked up by an optional id. The current group id picks the record that the shortcut
 * lookups return, so it has to be set before they are used for a given group. The inline setters
 * store what they get without checking it, so value ranges and unique ids are up to the callers.
 * Operations that search lists or depend on the current time are only declared here.
 */
#pragma once
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/DateTimeRaw.h"
#include "game/save/IAPGrantID.h"
#include "game/save/VehicleType.h"

namespace game {

// Records the bus names by a forward declaration live at namespace scope; the tree keeps their
// nested names.
class ResCountData {
public:
    // There are no setters: a changed count is stored by replacing the whole entry in its list.
    ResCountData(std::string id, int count) : id(std::move(id)), count(count) {}
    const std::string& ID() const { return id; }
    int Count() const { return count; }

private:
    std::string id;
    int count;
};

// State of one converter. The id is fixed at construction and serves as the key; everything else
// is replaced together through Set.
class ResConverterData {
public:
    // The parameters carry the names of the members. Inside the parentheses of the initializer
    // list a name means the parameter, so each argument is moved into the member it is named
    // after.
    ResConverterData(std::string id, std::vector<ResCountData> currentUnconverted,
                     std::vector<ResCountData> currentConverted, float consumeCooldown, float produceCooldown)
        : id(std::move(id)),
          currentUnconverted(std::move(currentUnconverted)),
          currentConverted(std::move(currentConverted)),
          consumeCooldown(consumeCooldown),
          produceCooldown(produceCooldown) {}
    const std::string& ID() const { return id; }
    const std::vector<ResCountData>& CurrentUnconverted() const { return currentUnconverted; }
    const std::vector<ResCountData>& CurrentConverted() const { return currentConverted; }
    // Seconds.
    float ConsumeCooldown() const { return consumeCooldown; }
    float ProduceCooldown() const { return produceCooldown; }
    // Replaces both lists and both cooldowns in one call, so the record never mixes amounts of one
    // moment with timers of another. Nothing is merged: two empty lists leave the converter with
    // no amounts at all. The lists come by value, so a caller that is done with its own can move
    // them in without a copy.
    void Set(std::vector<ResCountData> newUnconverted, std::vector<ResCountData> newConverted,
             float newConsumeCooldown, float newProduceCooldown) {
        currentUnconverted = std::move(newUnconverted);
        currentConverted = std::move(newConverted);
        consumeCooldown = newConsumeCooldown;
        produceCooldown = newProduceCooldown;
    }

private:
    std::string id;
    std::vector<ResCountData> currentUnconverted;
    std::vector<ResCountData> currentConverted;
    float consumeCooldown;
    float produceCooldown;
};

// The in-memory save tree. The member records of the root are held by value and stay the same
// objects for the life of the tree, so systems may keep references to them from Load to Save.
// Map-group records live in lists with stable addresses, since callers keep the record they got
// from a find-or-create while other groups are created. Elements of the other lists are values:
// a reference to one is invalidated when its list grows or shrinks.
class SaveData {
public:
    using DateTimeRaw = ::game::DateTimeRaw;
    using IAPGrantID = ::game::IAPGrantID;

    // Every value is written out so that adding or reordering names shifts no other number. A name
    // added without one would take the previous value plus one: right after HasSwipedToMove = 10
    // it would become 11 and collide with HasAddedWidget. The fixed int base lets any int be cast
    // to this type, even one that has no name here, so code that reads such numbers can meet
    // unnamed values.
    enum class OneTimeTutorialFixedID : int {
        CanCooldownInterstitial = 0,
        HasSwipedToMove = 10,
        HasAddedWidget = 11,
        HasGotDiamondOnce = 100,
        HasShownProgressUIOnce = 200,
        HasShownCollectionUIOnce = 300,
        HasShownMagnetUpgradeUIOnce = 400,
        HasHiddenMagnetUpgradeUIOnce = 401,
        HasShownMachineAUpgradeUIOnce = 402,
        HasShownMachineBUpgradeUIOnce = 403,
        HasShownMachineCUpgradeUIOnce = 404,
        HasShownMachineDUpgradeUIOnce = 405,
        HasShownVehicleUpgradeUIOnce = 406,
        HasShownShopUIOnce = 407,
        HasShownMapsUIOnce = 408,
        HasDepletedVehicleFuelOnce = 500,
    };

    // Login bookkeeping and lifetime counters. The last and current dates are independent fields:
    // setting a current date does not move the old one into its last counterpart, so a caller that
    // wants to keep it must copy it over first.
    class PlayerData {
    public:
        const std::string& ID() const { return id; }
        void set_ID(std::string value) { id = std::move(value); }
        int PlayTime() const { return playTime; }
        // Stores a total and adds nothing: with 100 stored, counting 30 more takes
        // set_PlayTime(PlayTime() + 30).
        void set_PlayTime(int value) { playTime = value; }
        int DiedCount() const { return diedCount; }
        void set_DiedCount(int value) { diedCount = value; }
        const DateTimeRaw& LastLoginDate() const { return lastLoginDate; }
        void set_LastLoginDate(const DateTimeRaw& value) { lastLoginDate = value; }
        const DateTimeRaw& LastLogoutDate() const { return lastLogoutDate; }
        void set_LastLogoutDate(const DateTimeRaw& value) { lastLogoutDate = value; }
        const DateTimeRaw& CurrentLoginDate() const { return currentLoginDate; }
        void set_CurrentLoginDate(const DateTimeRaw& value) { currentLoginDate = value; }
        const DateTimeRaw& CurrentLogoutDate() const { return currentLogoutDate; }
        void set_CurrentLogoutDate(const DateTimeRaw& value) { currentLogoutDate = value; }
        int LoginCount() const { return loginCount; }
        void set_LoginCount(int value) { loginCount = value; }
        int LoginCountByDay() const { return loginCountByDay; }
        void set_LoginCountByDay(int value) { loginCountByDay = value; }

    private:
        std::string id;
        int playTime = 0;
        int diedCount = 0;
        // All four dates hold the Inactive constant until a setter runs, so readers must expect it
        // in a fresh tree and not take it for a real login or logout.
        DateTimeRaw lastLoginDate = DateTimeRaw::Inactive;
        DateTimeRaw lastLogoutDate = DateTimeRaw::Inactive;
        DateTimeRaw currentLoginDate = DateTimeRaw::Inactive;
        DateTimeRaw currentLogoutDate = DateTimeRaw::Inactive;
        int loginCount = 0;
        // Starts at 1 while loginCount starts at 0, so the first day is already counted in a fresh
        // record and must not be added again.
        int loginCountByDay = 1;
    };

    // The initial values below are what a player gets when nothing has been loaded over them.
    class SettingsData {
    public:
        float SoundEffectVolume() const { return soundEffectVolume; }
        // Stored unclamped, as is the other volume: 1.5 would be read back as 1.5.
        void set_SoundEffectVolume(float value) { soundEffectVolume = value; }
        float BGMVolume() const { return bgmVolume; }
        void set_BGMVolume(float value) { bgmVolume = value; }
        bool IsVibrationEnabled() const { return isVibrationEnabled; }
        void set_IsVibrationEnabled(bool value) { isVibrationEnabled = value; }
        // -1: none chosen yet.
        int GraphicsQuality() const { return graphicsQuality; }
        // A reader has to test for -1 before using the value as a level or an index.
        void set_GraphicsQuality(int value) { graphicsQuality = value; }

    private:
        float soundEffectVolume = 0.8f;
        float bgmVolume = 0.8f;
        bool isVibrationEnabled = true;
        int graphicsQuality = -1;
    };

    // A finished purchase. It has no setters, so an entry can only be replaced as a whole or
    // removed with its list.
    class IAPPurchasedNonConsumableData {
    public:
        IAPPurchasedNonConsumableData(std::string id, const DateTimeRaw& purchasedDate)
            : id(std::move(id)), purchasedDate(purchasedDate) {}
        const std::string& ID() const { return id; }
        const DateTimeRaw& PurchasedDate() const { return purchasedDate; }

    private:
        std::string id;
        DateTimeRaw purchasedDate;
    };

    // One timed grant. The id and the first-granted date have no setter, so extending a grant
    // changes only its last-granted and end dates and the moment it was first given is kept.
    class IAPGrantData {
    public:
        IAPGrantData(IAPGrantID id, const DateTimeRaw& firstGrantedDate, const DateTimeRaw& lastGrantedDate,
                     const DateTimeRaw& endDate)
            : id(id), firstGrantedDate(firstGrantedDate), lastGrantedDate(lastGrantedDate), endDate(endDate) {}
        IAPGrantID ID() const { return id; }
        const DateTimeRaw& FirstGrantedDate() const { return firstGrantedDate; }
        const DateTimeRaw& LastGrantedDate() const { return lastGrantedDate; }
        void set_LastGrantedDate(const DateTimeRaw& value) { lastGrantedDate = value; }
        const DateTimeRaw& EndDate() const { return endDate; }
        // Changes only the end. A caller that extends a grant by hand also has to set the
        // last-granted date, as nothing links the two.
        void set_EndDate(const DateTimeRaw& value) { endDate = value; }

    private:
        IAPGrantID id;
        DateTimeRaw firstGrantedDate;
        DateTimeRaw lastGrantedDate;
        DateTimeRaw endDate;
    };

    // Three separate lists: purchases that last, grants that run out, and ids of transactions
    // already handled. Clearing one leaves the other two as they are.
    class IAPData {
    public:
        // Read-only on purpose of the type: entries are added and cleared through the operations
        // of this class.
        const std::vector<IAPPurchasedNonConsumableData>& PurchasedNonConsumables() const {
            return purchasedNonConsumables;
        }
        const std::vector<IAPGrantData>& Grants() const { return grants; }
        // Entries are changed in place (their end and last-granted dates); adding and removing
        // entries goes through the operations below.
        std::vector<IAPGrantData>& Grants() { return grants; }

        // Skips the call only when `record` is itself an entry of the list; two entries may share an id.
        void AddPurchasedNonConsumable(const IAPPurchasedNonConsumableData& record);
        bool HasPurchasedNonConsumable(const std::string& id) const;
        // Drops the purchases only. The granted transaction ids stay, so a transaction handled
        // earlier is still recognised afterwards.
        void ClearPurchasedNonConsumables() { purchasedNonConsumables.clear(); }
        // The store transactions already granted, oldest first; the latest
        // kMaxGrantedTransactions are kept.
        static constexpr std::size_t kMaxGrantedTransactions = 256;
        const std::vector<std::string>& GrantedTransactions() const { return grantedTransactions; }
        bool HasGrantedTransaction(std::string_view transactionId) const;
        // Once per id: an id already kept is not added again.
        void AddGrantedTransaction(std::string transactionId);
        // Taken by value, so a caller that has just built the list can move it in.
        void SetGrantedTransactions(std::vector<std::string> ids);
        // Also true for a grant that has ended.
        bool HasGrantData(IAPGrantID id) const;
        // A new grant, or one that has ended, runs until `newEndDate`; a running grant gets the span
        // from now to `newEndDate` added to its end (clamped to the largest date-time).
        void AddOrUpdateGrantData(IAPGrantID id, const DateTimeRaw& newEndDate);
        // Only when no grant of that id exists; first and last granted are now.
        void AddGrantData(IAPGrantID id, const DateTimeRaw& endDate);
        // Takes the new list by const reference, so the caller's list stays as it was.
        void SetGrants(const std::vector<IAPGrantData>& newGrants);
        // Drops running and ended grants alike, and their first-granted dates go with them.
        void ClearGrantData() { grants.clear(); }
        // False leaves engine::DateTime::MinValue() in `endDate`.
        bool TryGetGrantEndDate(IAPGrantID id, engine::DateTime& endDate) const;
        // Clamped to the range of engine::DateTime.
        static engine::DateTime AddAndClampDateTime(const engine::DateTime& dateTime, TimeSpan span);

    private:
        // A pointer into the grants vector goes stale as soon as a grant is added or the list is
        // cleared, so use the result before either happens.
        IAPGrantData* FindGrant(IAPGrantID id);
        std::vector<IAPPurchasedNonConsumableData> purchasedNonConsumables;
        // Ended grants may remain here, so finding an entry does not mean it is running; the end
        // date decides. As an example of extending, a grant with 2 days left that is given an end
        // 3 days from now ends 5 days from now.
        std::vector<IAPGrantData> grants;
        std::vector<std::string> grantedTransactions;
    };

    // Counter for one shop entry. The count and the date are set separately, so code that raises
    // the count has to update the date too if the two are to agree.
    class ShopWatchedCountData {
    public:
        ShopWatchedCountData(std::string id, int watchedCount, const DateTimeRaw& lastWatchedDate)
            : id(std::move(id)), watchedCount(watchedCount), lastWatchedDate(lastWatchedDate) {}
        const std::string& ID() const { return id; }
        int WatchedCount() const { return watchedCount; }
        // Overwrites the count. Raising it from 2 to 3 means passing 3, not 1.
        void set_WatchedCount(int value) { watchedCount = value; }
        const DateTimeRaw& LastWatchedDate() const { return lastWatchedDate; }
        void set_LastWatchedDate(const DateTimeRaw& value) { lastWatchedDate = value; }

    private:
        std::string id;
        int watchedCount;
        DateTimeRaw lastWatchedDate;
    };

    // One sale, with the moment it last started and the moment it ends. Neither date is derived
    // from the other, so restarting a sale means setting both.
    class ShopSaleData {
    public:
        ShopSaleData(std::string id, const DateTimeRaw& endDate, const DateTimeRaw& lastStartedDate)
            : id(std::move(id)), endDate(endDate), lastStartedDate(lastStartedDate) {}
        const std::string& ID() const { return id; }
        const DateTimeRaw& EndDate() const { return endDate; }
        void set_EndDate(const DateTimeRaw& value) { endDate = value; }
        const DateTimeRaw& LastStartedDate() const { return lastStartedDate; }
        void set_LastStartedDate(const DateTimeRaw& value) { lastStartedDate = value; }

    private:
        std::string id;
        DateTimeRaw endDate;
        DateTimeRaw lastStartedDate;
    };

    class ShopData {
    public:
        // Hands out the list itself. An entry pushed through it is not checked for an id already
        // present, so look for one first.
        std::vector<ShopWatchedCountData>& ShopWatchedCountDatas() { return shopWatchedCountDatas; }
        const std::vector<ShopWatchedCountData>& ShopWatchedCountDatas() const { return shopWatchedCountDatas; }
        std::vector<ShopSaleData>& ShopSaleDatas() { return shopSaleDatas; }
        const std::vector<ShopSaleData>& ShopSaleDatas() const { return shopSaleDatas; }

        // Empties the watch counters; the sales stay.
        void ResetDailySave() { shopWatchedCountDatas.clear(); }
        void UpdateShopWatchedCount(const std::string& id);
        // A missing counter is appended as {id, 0, now minus one day}. The reference lasts until
        // the list changes.
        ShopWatchedCountData& GetShopWatchedCountData(const std::string& id);

    private:
        // Emptied by ResetDailySave, which ends every reference to a counter; fetch the counter
        // again after a reset.
        std::vector<ShopWatchedCountData> shopWatchedCountDatas;
        // Not touched by the daily reset, so a sale that spans several days keeps its dates.
        std::vector<ShopSaleData> shopSaleDatas;
    };

    // Two independent ways to be free of ads: a permanent flag and a date. Neither setter touches
    // the other field, so a check has to look at both.
    class AdsData {
    public:
        bool IsNoAdsForever() const { return isNoAdsForever; }
        void set_IsNoAdsForever(bool value) { isNoAdsForever = value; }
        const DateTimeRaw& DisableAdsUntil() const { return disableAdsUntil; }
        void set_DisableAdsUntil(const DateTimeRaw& value) { disableAdsUntil = value; }

    private:
        bool isNoAdsForever = false;
        DateTimeRaw disableAdsUntil = DateTimeRaw::Inactive;
    };

    // The part of a map group that sits outside its MapGroupData. It is kept in a list of its own,
    // so the unlock flag and clear count need not go when the group's progress record is deleted.
    class MapGroupOuterData {
    public:
        explicit MapGroupOuterData(std::optional<std::string> id) : id(std::move(id)) {}
        const std::optional<std::string>& ID() const { return id; }
        // The id is the lookup key, so after this call the record is found under the new id and no
        // longer under the old one. No check is made that another record already uses it.
        void set_ID(std::optional<std::string> value) { id = std::move(value); }
        bool IsUnlocked() const { return isUnlocked; }
        void set_IsUnlocked(bool value) { isUnlocked = value; }
        int ClearCount() const { return clearCount; }
        // Stores the total as given; one more clear is ClearCount() + 1.
        void set_ClearCount(int value) { clearCount = value; }

    private:
        std::optional<std::string> id;
        bool isUnlocked = false;
        int clearCount = 0;
    };

    // Remembers which one-time tutorials are done, in two separate lists: one for the fixed enum
    // values and one for free text ids. An id in one list never counts as an entry of the other.
    class TutorialData {
    public:
        const std::vector<OneTimeTutorialFixedID>& OneTimeTutorialFixedIDs() const { return oneTimeTutorialFixedIDs; }
        const std::vector<std::string>& OneTimeTutorialIDs() const { return oneTimeTutorialIDs; }

        // The argument type picks the list. OneTimeTutorialFixedID is a scoped enum, so a plain
        // number does not convert to it and must be cast.
        bool HasTutorial(OneTimeTutorialFixedID id) const;
        bool HasTutorial(const std::string& id) const;
        void AddTutorial(OneTimeTutorialFixedID id);
        void AddTutorial(const std::string& id);
        // Both lists have to be emptied here, or half of the tutorials would still count as done.
        void ClearTutorials() {
            oneTimeTutorialFixedIDs.clear();
            oneTimeTutorialIDs.clear();
        }

    private:
        std::vector<OneTimeTutorialFixedID> oneTimeTutorialFixedIDs;
        std::vector<std::string> oneTimeTutorialIDs;
    };

    // Same shape as the namespace-level ResCountData but a distinct type, so entries of the two
    // lists cannot be mixed up by accident. It has no setters: a new count means a new entry in
    // place of the old.
    class ResData {
    public:
        ResData(std::string id, int count) : id(std::move(id)), count(count) {}
        const std::string& ID() const { return id; }
        int Count() const { return count; }

    private:
        std::string id;
        int count;
    };

    // Level of one upgrade. The same record type serves the player-wide upgrades in the root and
    // the upgrades inside each map group, so the list it sits in tells which kind it is.
    class UpgradeData {
    public:
        UpgradeData(std::string id, int level, int subLevel) : id(std::move(id)), level(level), subLevel(subLevel) {}
        const std::string& ID() const { return id; }
        int Level() const { return level; }
        int SubLevel() const { return subLevel; }
        // Level and sub-level change together. Going from level 2, sub-level 4 to level 3,
        // sub-level 0 in one call never leaves a record that reads 3 and 4.
        void Set(int newLevel, int newSubLevel) {
            level = newLevel;
            subLevel = newSubLevel;
        }

    private:
        std::string id;
        int level;
        int subLevel;
    };

    // Default-constructible because the root holds it by value, before anything has been loaded.
    class PlayerEXPData {
    public:
        PlayerEXPData() = default;
        PlayerEXPData(int level, int exp) : level(level), exp(exp) {}
        int Level() const { return level; }
        int EXP() const { return exp; }
        // Does no levelling up: Set(2, 50) stores level 2 and 50 points, whatever a level costs.
        // The caller works out the carry-over first.
        void Set(int newLevel, int newExp) {
            level = newLevel;
            exp = newExp;
        }

    private:
        int level = 0;
        int exp = 0;
    };

    // The default constructor is needed for the endgame quest, which the root holds as a plain
    // member. Until Set is called, such a record has no text in its id and a count of 0.
    class QuestData {
    public:
        QuestData() = default;
        QuestData(std::string id, int currentCount, bool isRewardApplied)
            : id(std::move(id)), currentCount(currentCount), isRewardApplied(isRewardApplied) {}
        const std::string& ID() const { return id; }
        int CurrentCount() const { return currentCount; }
        bool IsRewardApplied() const { return isRewardApplied; }
        // Into the id's own buffer: a record written again at every save allocates nothing.
        void Set(std::string_view newId, int newCurrentCount, bool newIsRewardApplied) {
            // Copies the characters, so the view only has to stay valid during the call. The
            // present buffer is reused when the new id fits; a longer one may still allocate.
            id.assign(newId);
            currentCount = newCurrentCount;
            isRewardApplied = newIsRewardApplied;
        }

    private:
        std::string id;
        int currentCount = 0;
        bool isRewardApplied = false;
    };

    // One collection entry, keyed by a number instead of a text id.
    class CollectionData {
    public:
        // The id, level and count are neighbouring ints, so swapped arguments compile without
        // complaint; keep to the order given here.
        CollectionData(int id, int level, int count, std::string metaData)
            : id(id), level(level), count(count), metaData(std::move(metaData)) {}
        int ID() const { return id; }
        int Level() const { return level; }
        int Count() const { return count; }
        // Owned by the card collection; opaque here.
        const std::string& MetaData() const { return metaData; }
        // Replaces the id as well, so an existing slot can be refilled with a different entry.
        // Code that looked the slot up by its old id must search again.
        void Set(int newId, int newLevel, int newCount, std::string newMetaData) {
            id = newId;
            level = newLevel;
            count = newCount;
            metaData = std::move(newMetaData);
        }

    private:
        int id;
        int level;
        int count;
        std::string metaData;
    };

    // Fuel of one vehicle type, with the direction in which it is moving. The amount alone cannot
    // tell whether it was being filled or used up, so the flag is kept beside it.
    class VehicleFuelRuntimeData {
    public:
        VehicleFuelRuntimeData(game::VehicleType vehicleType, int currentFuel, bool isIncreasing)
            : vehicleType(vehicleType), currentFuel(currentFuel), isIncreasing(isIncreasing) {}
        // The getter has the same name as the type and hides it inside this class, which is why
        // the type is written as game::VehicleType here.
        game::VehicleType VehicleType() const { return vehicleType; }
        int CurrentFuel() const { return currentFuel; }
        bool IsIncreasing() const { return isIncreasing; }
        // The amount and its direction are written together so that they describe the same moment.
        // The vehicle type is the key and cannot change.
        void Set(int newCurrentFuel, bool newIsIncreasing) {
            currentFuel = newCurrentFuel;
            isIncreasing = newIsIncreasing;
        }

    private:
        game::VehicleType vehicleType;
        int currentFuel;
        bool isIncreasing;
    };

    // Fuel state of the vehicles plus two independent ways to have unlimited fuel: a permanent
    // flag and a date. Code that asks whether fuel is unlimited has to look at both.
    class VehicleFuelData {
    public:
        // The list does not stop a second entry for the same vehicle type, so search it before
        // adding one.
        std::vector<VehicleFuelRuntimeData>& FuelRuntimes() { return fuelRuntimes; }
        const std::vector<VehicleFuelRuntimeData>& FuelRuntimes() const { return fuelRuntimes; }
        bool IsInfiniteFuelForever() const { return isInfiniteFuelForever; }
        // Switching the flag off leaves infiniteFuelUntil alone, so a timed period that is still
        // running goes on.
        void set_IsInfiniteFuelForever(bool value) { isInfiniteFuelForever = value; }
        const DateTimeRaw& InfiniteFuelUntil() const { return infiniteFuelUntil; }
        void set_InfiniteFuelUntil(const DateTimeRaw& value) { infiniteFuelUntil = value; }

    private:
        std::vector<VehicleFuelRuntimeData> fuelRuntimes;
        bool isInfiniteFuelForever = false;
        DateTimeRaw infiniteFuelUntil = DateTimeRaw::Inactive;
    };

    // One running buff. Its category is fixed, while the end date can be moved to prolong the buff
    // or cut it short.
    class BuffRuntimeData {
    public:
        BuffRuntimeData(std::string categoryID, const DateTimeRaw& until)
            : categoryID(std::move(categoryID)), until(until) {}
        const std::string& CategoryID() const { return categoryID; }
        const DateTimeRaw& Until() const { return until; }
        void set_Until(const DateTimeRaw& value) { until = value; }

    private:
        std::string categoryID;
        DateTimeRaw until;
    };

    // Groups the buffs of one applier. A new record starts without buffs; they are added through
    // the mutable list.
    class BuffApplierData {
    public:
        explicit BuffApplierData(std::string id) : id(std::move(id)) {}
        const std::string& ID() const { return id; }
        std::vector<BuffRuntimeData>& BuffRuntimes() { return buffRuntimes; }
        const std::vector<BuffRuntimeData>& BuffRuntimes() const { return buffRuntimes; }

    private:
        std::string id;
        std::vector<BuffRuntimeData> buffRuntimes;
    };

    // A single number in a class of its own. Set overwrites it without any limit, so one step
    // forward is Set(CurrentProgress() + 1).
    class ProgressData {
    public:
        int CurrentProgress() const { return currentProgress; }
        void Set(int value) { currentProgress = value; }

    private:
        int currentProgress = 0;
    };

    using ResCountData = ::game::ResCountData;


    // Payment state of one building. What has been paid so far is kept next to the paid flag, so a
    // partly paid building can be resumed.
    class BuildingTransactorData {
    public:
        BuildingTransactorData(std::string id, std::vector<ResCountData> paidPrices, bool isPaid)
            : id(std::move(id)), paidPrices(std::move(paidPrices)), isPaid(isPaid) {}
        const std::string& ID() const { return id; }
        const std::vector<ResCountData>& PaidPrices() const { return paidPrices; }
        // A stored flag, not worked out from the paid amounts: the record does not hold the full
        // price, so it could not tell. The caller passes both so that they agree.
        bool IsPaid() const { return isPaid; }
        void Set(const std::vector<ResCountData>& newPaidPrices, bool newIsPaid) {
            // Copies the entries over the old ones and can reuse the vector's storage. The source
            // must not be this record's own list, since assigning a vector from its own iterators
            // is not allowed.
            paidPrices.assign(newPaidPrices.begin(), newPaidPrices.end());
            isPaid = newIsPaid;
        }

    private:
        std::string id;
        std::vector<ResCountData> paidPrices;
        bool isPaid;
    };

    // Building progress of one building, held apart from its payment state so that each can change
    // without the other.
    class BuildingBuilderData {
    public:
        BuildingBuilderData(std::string id, float ratio) : id(std::move(id)), ratio(ratio) {}
        const std::string& ID() const { return id; }
        // 0 to 1: how much of the building is built.
        float Ratio() const { return ratio; }
        // Stored unclamped, so the caller keeps the value within range; a building that is one
        // quarter done is 0.25.
        void SetRatio(float newRatio) { ratio = newRatio; }

    private:
        std::string id;
        float ratio;
    };

    // Health of one object. Neither a maximum nor a lower bound is kept here, so clamping is the
    // caller's job.
    class HealthData {
    public:
        HealthData(std::string id, int currentHealth) : id(std::move(id)), currentHealth(currentHealth) {}
        const std::string& ID() const { return id; }
        int CurrentHealth() const { return currentHealth; }
        void set_CurrentHealth(int value) { currentHealth = value; }

    private:
        std::string id;
        int currentHealth;
    };

    using ResConverterData = ::game::ResConverterData;


    // Unlike ResConverterData, this keeps plain ids instead of counts, so three waiting items of
    // one kind are three equal entries. It has one cooldown.
    class ResConverterTreasureData {
    public:
        ResConverterTreasureData(std::string id, std::vector<std::string> unconvertedIDs, float cooldown)
            : id(std::move(id)), unconvertedIDs(std::move(unconvertedIDs)), cooldown(cooldown) {}
        const std::string& ID() const { return id; }
        const std::vector<std::string>& UnconvertedIDs() const { return unconvertedIDs; }
        // Seconds.
        float Cooldown() const { return cooldown; }
        // Replaces the waiting ids and the timer together; ids left out of the new list are gone.
        void Set(std::vector<std::string> newUnconvertedIDs, float newCooldown) {
            unconvertedIDs = std::move(newUnconvertedIDs);
            cooldown = newCooldown;
        }

    private:
        std::string id;
        std::vector<std::string> unconvertedIDs;
        float cooldown;
    };

    // One item in a keeper, with a lock flag of its own. It cannot be changed in place: the
    // keeper's whole list is replaced instead.
    class ResKeeperItemData {
    public:
        ResKeeperItemData(std::string id, int count, bool isLocked)
            : id(std::move(id)), count(count), isLocked(isLocked) {}
        const std::string& ID() const { return id; }
        int Count() const { return count; }
        bool IsLocked() const { return isLocked; }

    private:
        std::string id;
        int count;
        bool isLocked;
    };

    // Contents of one keeper. The list is read-only from outside, so Set is the one way to change
    // it after construction.
    class ResKeeperData {
    public:
        ResKeeperData(std::string id, std::vector<ResKeeperItemData> currentItems)
            : id(std::move(id)), currentItems(std::move(currentItems)) {}
        const std::string& ID() const { return id; }
        const std::vector<ResKeeperItemData>& CurrentItems() const { return currentItems; }
        // The new list replaces the old one in the given order. With 3 of one item and 1 of
        // another stored, passing a list with 2 of the second leaves only those 2. Do not pass
        // this record's own CurrentItems(), for the same reason as in BuildingTransactorData::Set.
        void Set(const std::vector<ResKeeperItemData>& newItems) {
            currentItems.assign(newItems.begin(), newItems.end());
        }

    private:
        std::string id;
        std::vector<ResKeeperItemData> currentItems;
    };

    class BranchActivatorData {
    public:
        BranchActivatorData(std::string id, std::vector<std::string> activeBranchesIDs)
            : id(std::move(id)), activeBranchesIDs(std::move(activeBranchesIDs)) {}
        const std::string& ID() const { return id; }
        const std::vector<std::string>& ActiveBranchesIDs() const { return activeBranchesIDs; }
        // Takes the full set of active branches, not a change to it: a branch missing from the new
        // list counts as inactive.
        void set_ActiveBranchesIDs(std::vector<std::string> value) { activeBranchesIDs = std::move(value); }

    private:
        std::string id;
        std::vector<std::string> activeBranchesIDs;
    };

    // Flag for one drop, keyed by a number. Such numeric ids are only looked up within the list of
    // one map group, so two groups can use the same number.
    class ResDropData {
    public:
        ResDropData(int id, bool isCollected) : id(id), isCollected(isCollected) {}
        int ID() const { return id; }
        bool IsCollected() const { return isCollected; }
        void set_IsCollected(bool value) { isCollected = value; }

    private:
        int id;
        bool isCollected;
    };

    // Has the same layout as ResDropData, but as a type of its own it cannot end up in the wrong
    // list.
    class SplitObjData {
    public:
        SplitObjData(int id, bool isSplit) : id(id), isSplit(isSplit) {}
        int ID() const { return id; }
        bool IsSplit() const { return isSplit; }
        void set_IsSplit(bool value) { isSplit = value; }

    private:
        int id;
        bool isSplit;
    };

    // Keeps the flag in both states, so an area that has been cleaned can be told from one with no
    // record yet.
    class PollutionAreaData {
    public:
        PollutionAreaData(int id, bool isPolluted) : id(id), isPolluted(isPolluted) {}
        int ID() const { return id; }
        bool IsPolluted() const { return isPolluted; }
        void set_IsPolluted(bool value) { isPolluted = value; }

    private:
        int id;
        bool isPolluted;
    };

    // Remembers how far one parking lot has got through its initial buff drops.
    class BuffDropperParkingLotData {
    public:
        BuffDropperParkingLotData(int id, int currentInitialBuffDropIndex)
            : id(id), currentInitialBuffDropIndex(currentInitialBuffDropIndex) {}
        int ID() const { return id; }
        int CurrentInitialBuffDropIndex() const { return currentInitialBuffDropIndex; }
        // The record does not know how many drops there are, so whoever uses the index must check
        // it against the actual sequence.
        void set_CurrentInitialBuffDropIndex(int value) { currentInitialBuffDropIndex = value; }

    private:
        int id;
        int currentInitialBuffDropIndex;
    };

    // `healths` and `branchActivators` live in memory only: the file has no place for them.
    class MapGroupData {
    public:
        // Explicit, so that a bare id cannot turn into a whole record by accident. The id has no
        // setter here, unlike in MapGroupOuterData, so the key of a record stays the same for its
        // life.
        explicit MapGroupData(std::optional<std::string> id) : id(std::move(id)) {}
        const std::optional<std::string>& ID() const { return id; }
        // Held by value, so the reference stays good as long as the record does.
        ProgressData& Progress() { return progress; }
        const ProgressData& Progress() const { return progress; }
        // A reference to this vector lasts as long as the group record, but a reference to one of
        // its elements does not survive growth. Systems can keep the former and should look
        // elements up again. The same goes for the other lists below.
        std::vector<UpgradeData>& Upgrades() { return upgrades; }
        const std::vector<UpgradeData>& Upgrades() const { return upgrades; }
        std::vector<BuildingTransactorData>& BuildingTransactors() { return buildingTransactors; }
        const std::vector<BuildingTransactorData>& BuildingTransactors() const { return buildingTransactors; }
        std::vector<BuildingBuilderData>& BuildingBuilders() { return buildingBuilders; }
        const std::vector<BuildingBuilderData>& BuildingBuilders() const { return buildingBuilders; }
        std::vector<HealthData>& Healths() { return healths; }
        const std::vector<HealthData>& Healths() const { return healths; }
        std::vector<ResConverterData>& ResConverters() { return resConverters; }
        const std::vector<ResConverterData>& ResConverters() const { return resConverters; }
        std::vector<ResConverterTreasureData>& ResConverterTreasures() { return resConverterTreasures; }
        const std::vector<ResConverterTreasureData>& ResConverterTreasures() const { return resConverterTreasures; }
        std::vector<ResKeeperData>& ResKeepers() { return resKeepers; }
        const std::vector<ResKeeperData>& ResKeepers() const { return resKeepers; }
        std::vector<BranchActivatorData>& BranchActivators() { return branchActivators; }
        const std::vector<BranchActivatorData>& BranchActivators() const { return branchActivators; }
        std::vector<ResDropData>& ResDrops() { return resDrops; }
        const std::vector<ResDropData>& ResDrops() const { return resDrops; }
        std::vector<SplitObjData>& SplitObjs() { return splitObjs; }
        const std::vector<SplitObjData>& SplitObjs() const { return splitObjs; }
        std::vector<PollutionAreaData>& PollutionAreas() { return pollutionAreas; }
        const std::vector<PollutionAreaData>& PollutionAreas() const { return pollutionAreas; }
        std::vector<BuffDropperParkingLotData>& BuffDropperParkingLots() { return buffDropperParkingLots; }
        const std::vector<BuffDropperParkingLotData>& BuffDropperParkingLots() const { return buffDropperParkingLots; }

    private:
        std::optional<std::string> id;
        ProgressData progress;
        // The lists start empty in a new record. A missing entry means that nothing has been
        // stored for that id, so readers need their own starting value.
        std::vector<UpgradeData> upgrades;
        std::vector<BuildingTransactorData> buildingTransactors;
        std::vector<BuildingBuilderData> buildingBuilders;
        std::vector<HealthData> healths;
        std::vector<ResConverterData> resConverters;
        std::vector<ResConverterTreasureData> resConverterTreasures;
        std::vector<ResKeeperData> resKeepers;
        std::vector<BranchActivatorData> branchActivators;
        std::vector<ResDropData> resDrops;
        std::vector<SplitObjData> splitObjs;
        std::vector<PollutionAreaData> pollutionAreas;
        std::vector<BuffDropperParkingLotData> buffDropperParkingLots;
    };

    // Has to be asked for explicitly, because declaring the copy constructor below removes the
    // implicit default one.
    SaveData() = default;
    // Systems hold references into the tree, so it is never copied or moved.
    SaveData(const SaveData&) = delete;
    // Deleting the copy operations also keeps the compiler from adding move operations, so
    // std::move on a tree does not compile either. Content passes from one tree to another through
    // TakeContentOf.
    SaveData& operator=(const SaveData&) = delete;

    // Takes over every member of `other` into this tree's own member records, which stay the same
    // objects, so that whoever holds this tree keeps holding the filled one. Records set aside by
    // DeleteMapGroup stay. `other` is left empty.
    void TakeContentOf(SaveData& other);

    // The accessor pairs below return references to the members themselves. The const versions let
    // code that holds a const tree read it without being able to change it.
    PlayerData& Player() { return player; }
    const PlayerData& Player() const { return player; }
    SettingsData& Settings() { return settings; }
    const SettingsData& Settings() const { return settings; }
    IAPData& IAP() { return iap; }
    const IAPData& IAP() const { return iap; }
    ShopData& Shop() { return shop; }
    const ShopData& Shop() const { return shop; }
    AdsData& Ads() { return ads; }
    const AdsData& Ads() const { return ads; }
    // A list, so that adding a group moves no existing record. Removing a record through this
    // reference still ends the references to that record.
    std::list<MapGroupOuterData>& MapGroupsOuter() { return mapGroupsOuter; }
    const std::list<MapGroupOuterData>& MapGroupsOuter() const { return mapGroupsOuter; }
    TutorialData& Tutorial() { return tutorial; }
    const TutorialData& Tutorial() const { return tutorial; }
    std::vector<ResData>& Res() { return res; }
    const std::vector<ResData>& Res() const { return res; }
    std::vector<UpgradeData>& PlayerUpgrades() { return playerUpgrades; }
    const std::vector<UpgradeData>& PlayerUpgrades() const { return playerUpgrades; }
    PlayerEXPData& PlayerEXP() { return playerEXP; }
    const PlayerEXPData& PlayerEXP() const { return playerEXP; }
    std::vector<QuestData>& Quests() { return quests; }
    const std::vector<QuestData>& Quests() const { return quests; }
    // Kept outside the quest list as a single record, so code that walks Quests() does not meet
    // it.
    QuestData& QuestsEndgame() { return questsEndgame; }
    const QuestData& QuestsEndgame() const { return questsEndgame; }
    std::vector<CollectionData>& Collections() { return collections; }
    const std::vector<CollectionData>& Collections() const { return collections; }
    VehicleFuelData& VehicleFuel() { return vehicleFuel; }
    const VehicleFuelData& VehicleFuel() const { return vehicleFuel; }
    std::vector<BuffApplierData>& BuffAppliers() { return buffAppliers; }
    const std::vector<BuffApplierData>& BuffAppliers() const { return buffAppliers; }
    // Missing (not an empty text) in a fresh tree.
    const std::optional<std::string>& CurrentMapGroupID() const { return currentMapGroupID; }
    // Writing through this reference has the same effect as SetCurrentMapGroupID.
    std::optional<std::string>& CurrentMapGroupID() { return currentMapGroupID; }
    // Erasing through this reference destroys the record at once. Use DeleteMapGroup while systems
    // may still hold references into it.
    std::list<MapGroupData>& MapGroups() { return mapGroups; }
    const std::list<MapGroupData>& MapGroups() const { return mapGroups; }

    // Only switches the key and creates no record. References taken from the previous group still
    // point to that group's record. Passing std::nullopt leaves no group chosen.
    void SetCurrentMapGroupID(std::optional<std::string> mapGroupID) { currentMapGroupID = std::move(mapGroupID); }
    // Can add a record, so it is not const. With no group chosen it still returns a record, the
    // one whose id is missing. Call it again after the current id changes, since an earlier result
    // does not follow the switch.
    MapGroupData& GetCurrentMapGroupData() { return GetMapGroupData(currentMapGroupID); }
    // Created on first access; a missing id matches only a missing id.
    MapGroupData& GetMapGroupData(const std::optional<std::string>& mapGroupID);
    // Removes the first record with that id, if any. Systems keep references into a group's
    // record from their Load to their Save, and a group is deleted while they still run (moving
    // on into the same group, game over): the record leaves MapGroups, so no file carries it and
    // the next lookup makes a fresh one, but it lives on aside until the tree goes, so writes
    // through those references land in it harmlessly.
    void DeleteMapGroup(const std::optional<std::string>& mapGroupID);
    // Uses the same current id as GetCurrentMapGroupData but a different list. The two lists are
    // filled independently, so a group may have a record in one and not in the other.
    MapGroupOuterData& GetCurrentMapGroupOuterData() { return GetMapGroupOuterData(currentMapGroupID); }
    MapGroupOuterData& GetMapGroupOuterData(const std::optional<std::string>& mapGroupID);
    // Const, so it works on the records already there and adds none.
    int GetTotalClearCount() const;

private:
    // A member added to the root must also be handled in TakeContentOf, or its value would be lost
    // when a loaded tree is taken over.
    PlayerData player;
    SettingsData settings;
    IAPData iap;
    ShopData shop;
    AdsData ads;
    std::list<MapGroupOuterData> mapGroupsOuter;
    TutorialData tutorial;
    std::vector<ResData> res;
    std::vector<UpgradeData> playerUpgrades;
    PlayerEXPData playerEXP;
    std::vector<QuestData> quests;
    QuestData questsEndgame;
    std::vector<CollectionData> collections;
    VehicleFuelData vehicleFuel;
    std::vector<BuffApplierData> buffAppliers;
    // The key for both group lists. It may name a group that has no record yet.
    std::optional<std::string> currentMapGroupID;
    // A list also allows a node to be spliced into another list without copying, so a record can
    // leave this one and keep its address. In a vector, erasing a record would shift the ones
    // after it and break references to them.
    std::list<MapGroupData> mapGroups;
    // Deleted group records, kept alive for references taken before the deletion.
    std::list<MapGroupData> retiredMapGroups;
};


}  // namespace game
