#pragma once
#include <string>

#include "engine/core/EnumValues.h"
#include "engine/runtime/DateTime.h"

namespace game {

class SaveData;
class ShopItem;
struct GameEvent;

// Whether a shop entry may go on a timed sale, per trigger. A condition may change its own state
// while it validates, and it is asked twice per sale: when an entry is picked and again when its
// sale starts one second later.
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

    class SaleTriggerCondition {
    public:
        SaleTriggerCondition() = default;
        SaleTriggerCondition(const SaleTriggerCondition&) = default;
        SaleTriggerCondition& operator=(const SaleTriggerCondition&) = default;
        virtual ~SaleTriggerCondition() = default;

        // False when the entry's sale already started today or the player owns its non-consumable
        // product; else ValidateCondition.
        virtual bool CanStartSale(GameEvent* gameEvent, SaveData& saveData, const ShopItem& item,
                                  const engine::DateTime& now);
        virtual bool ValidateCondition(GameEvent* gameEvent, SaveData& saveData, const ShopItem& item,
                                       const engine::DateTime& now);
    };

    class SaleTriggerCondition_VIPPack : public SaleTriggerCondition {};

    // Only from the second day the player has logged in on.
    class SaleTriggerCondition_NoAdsPack : public SaleTriggerCondition {
    public:
        bool ValidateCondition(GameEvent* gameEvent, SaveData& saveData, const ShopItem& item,
                               const engine::DateTime& now) override;
    };

    class SaleTriggerCondition_NoAdsInfiniteFuel : public SaleTriggerCondition {};
    class SaleTriggerCondition_NoAdsOneDay : public SaleTriggerCondition {};

    // Refuses its first evaluation after start-up and passes every later one.
    class SaleTriggerCondition_InfiniteFuelOneHour : public SaleTriggerCondition {
    public:
        int attemptCount = 0;
        bool ValidateCondition(GameEvent* gameEvent, SaveData& saveData, const ShopItem& item,
                               const engine::DateTime& now) override;
    };

    // Never while a speed drink runs; otherwise once the saved clean progress of the map is above
    // CLEAN_THRESHOLD, or once after NotifyDrinkBuffEnded (the first passing evaluation spends the
    // mark).
    class SaleTriggerCondition_SpeedDrinkOneHour : public SaleTriggerCondition {
    public:
        static constexpr const char* TARGET_CATEGORY_ID = "SpeedDrink";
        static constexpr float CLEAN_THRESHOLD = 0.35f;

        bool pendingDrinkEndedOffer = false;

        void NotifyDrinkBuffEnded() { pendingDrinkEndedOffer = true; }
        bool ValidateCondition(GameEvent* gameEvent, SaveData& saveData, const ShopItem& item,
                               const engine::DateTime& now) override;

        static bool IsSpeedDrinkBuffActive(const SaveData& saveData, const engine::DateTime& now);
        // The saved progress of the current map group over the map's maximum (100 when unknown).
        static float GetCleanProgressRatio(GameEvent* gameEvent, const SaveData& saveData);
    };

    class SaleTriggerCondition_Diamond100 : public SaleTriggerCondition {};

    // A new condition of the kind that belongs to the trigger (the base kind for unknown ids).
    static SaleTriggerCondition* Create(SaleTriggerID id);

    static bool IsSameSaleAlreadyStartedToday(const SaveData& saveData, const ShopItem& item,
                                              const engine::DateTime& now);
    // The entry's price is a store price whose non-consumable product the player has bought.
    static bool OwnsNonConsumable(const SaveData& saveData, const ShopItem& item);
};
ZX_ENUM_VALUES(SaleTriggerConditions::SaleTriggerID, VIPPack, NoAdsPack, NoAdsInfiniteFuel, NoAdsOneDay,
               InfiniteFuelOneHour, SpeedDrinkOneHour, Diamond100);

}  // namespace game
