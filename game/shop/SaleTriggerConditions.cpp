/*
 * Decides whether a shop item may go on sale. Create picks the condition for a trigger, and
 * CanStartSale runs the checks shared by all triggers before the condition's own
 * ValidateCondition. Two conditions keep state between calls, so the same object has to be asked
 * each time for their answers to make sense.
 */
#include "game/shop/SaleTriggerConditions.h"

#include <algorithm>

#include "game/framework/GameEvent.h"
#include "game/save/SaveData.h"
#include "game/shop/IAPItem.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProductPrice.h"

namespace game {

using Conditions = SaleTriggerConditions;

// The shared checks come first, so a refusal there leaves the condition's own state untouched: no
// attempt is counted and no pending offer is spent.
bool Conditions::SaleTriggerCondition::CanStartSale(GameEvent* gameEvent, SaveData& saveData, const ShopItem& item,
                                                    const engine::DateTime& now) {
    if (IsSameSaleAlreadyStartedToday(saveData, item, now)) return false;
    if (OwnsNonConsumable(saveData, item)) return false;
    return ValidateCondition(gameEvent, saveData, item, now);
}

// The default accepts; triggers without an override depend on the shared checks alone.
bool Conditions::SaleTriggerCondition::ValidateCondition(GameEvent*, SaveData&, const ShopItem&,
                                                         const engine::DateTime&) {
    return true;
}

bool Conditions::SaleTriggerCondition_NoAdsPack::ValidateCondition(GameEvent*, SaveData& saveData, const ShopItem&,
                                                                   const engine::DateTime&) {
    return saveData.Player().LoginCountByDay() > 1;
}

bool Conditions::SaleTriggerCondition_InfiniteFuelOneHour::ValidateCondition(GameEvent*, SaveData&, const ShopItem&,
                                                                             const engine::DateTime&) {
    // The count goes from 0 to 1 on the refused call and then stays there. The state lives in this
    // object, so a newly created condition refuses once again.
    if (attemptCount <= 0) {
        ++attemptCount;
        return false;
    }
    return true;
}

bool Conditions::SaleTriggerCondition_SpeedDrinkOneHour::ValidateCondition(GameEvent* gameEvent, SaveData& saveData,
                                                                           const ShopItem&,
                                                                           const engine::DateTime& now) {
    // Tested before the mark is touched, so a pending offer survives while a drink is still
    // running.
    if (IsSpeedDrinkBuffActive(saveData, now)) return false;
    // The threshold itself is not enough: 35 of 100 fails and 36 passes, unless an offer is
    // pending.
    if (GetCleanProgressRatio(gameEvent, saveData) <= CLEAN_THRESHOLD && !pendingDrinkEndedOffer) return false;
    // Cleared on every pass, including one that clean progress alone would have allowed.
    pendingDrinkEndedOffer = false;
    return true;
}

bool Conditions::SaleTriggerCondition_SpeedDrinkOneHour::IsSpeedDrinkBuffActive(const SaveData& saveData,
                                                                                const engine::DateTime& now) {
    // One matching buff on any applier is enough. The end time must be strictly later than now, so
    // a buff ending at this very moment no longer counts.
    for (const SaveData::BuffApplierData& applier : saveData.BuffAppliers())
        for (const SaveData::BuffRuntimeData& buff : applier.BuffRuntimes())
            if (buff.CategoryID() == TARGET_CATEGORY_ID && buff.Until().ToDateTime() > now) return true;
    return false;
}

float Conditions::SaleTriggerCondition_SpeedDrinkOneHour::GetCleanProgressRatio(GameEvent* gameEvent,
                                                                               const SaveData& saveData) {
    // Stays 0 when no saved group matches the current one, which gives a ratio of 0.
    int progress = 0;
    for (const SaveData::MapGroupData& group : saveData.MapGroups())
        if (group.ID() == saveData.CurrentMapGroupID()) {
            progress = group.Progress().CurrentProgress();
            break;
        }
    // A missing query or event counts as 0, and the fallback below then keeps the division from
    // having a zero or negative divisor. With a maximum of 40, a progress of 20 gives 0.5.
    int max = gameEvent && gameEvent->GetCurrentMapMaxProgress ? gameEvent->GetCurrentMapMaxProgress() : 0;
    if (max <= 0) max = 100;
    return static_cast<float>(progress) / static_cast<float>(max);
}

// The object is allocated with new, so the caller takes ownership. Ids outside the enum fall
// through the switch to the base condition.
Conditions::SaleTriggerCondition* Conditions::Create(SaleTriggerID id) {
    switch (id) {
        case SaleTriggerID::VIPPack: return new SaleTriggerCondition_VIPPack();
        case SaleTriggerID::NoAdsPack: return new SaleTriggerCondition_NoAdsPack();
        case SaleTriggerID::NoAdsInfiniteFuel: return new SaleTriggerCondition_NoAdsInfiniteFuel();
        case SaleTriggerID::NoAdsOneDay: return new SaleTriggerCondition_NoAdsOneDay();
        case SaleTriggerID::InfiniteFuelOneHour: return new SaleTriggerCondition_InfiniteFuelOneHour();
        case SaleTriggerID::SpeedDrinkOneHour: return new SaleTriggerCondition_SpeedDrinkOneHour();
        case SaleTriggerID::Diamond100: return new SaleTriggerCondition_Diamond100();
    }
    return new SaleTriggerCondition();
}

bool Conditions::IsSameSaleAlreadyStartedToday(const SaveData& saveData, const ShopItem& item,
                                               const engine::DateTime& now) {
    // The first record with the item's id decides, and an item without a record has not started.
    // Calendar dates are compared, not elapsed hours: a start at 23:50 no longer blocks at 00:10
    // the next day.
    for (const SaveData::ShopSaleData& sale : saveData.Shop().ShopSaleDatas())
        if (sale.ID() == item.UniqueId()) return sale.LastStartedDate().ToDateTime().date() == now.date();
    return false;
}

bool Conditions::OwnsNonConsumable(const SaveData& saveData, const ShopItem& item) {
    // The cast gives null for other kinds of price, so such items never count as owned here.
    const auto* price = dynamic_cast<const IAPPrice*>(item.ShopProductPrice().item.get());
    if (!price || !price->IAPData()) return false;
    return saveData.IAP().HasPurchasedNonConsumable(price->IAPData()->ProductId());
}

}  // namespace game
