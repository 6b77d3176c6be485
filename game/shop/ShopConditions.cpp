/*
 * Decides which shop entries and categories are hidden. Disable conditions answer for one entry,
 * identified by its uniqueId, and display conditions for a whole category; in both, true means
 * hide. Grant checks and merged conditions share Combine for their any/all logic. Conditions that
 * depend on other entries run those entries' own conditions through IsTargetDisabled, which keeps
 * a shared list of the targets being tested so that circular references come to an end.
 */
#include "game/shop/ShopConditions.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/shop/IAPItem.h"
#include "game/shop/ShopItem.h"

namespace game {

namespace {

// Shared by IAPAbilityCheckMode and MergeConditionMode, which are cast to int, so both enums must
// keep the numbering of these cases. The predicate takes an index and is called only until the
// answer is known.
template <class Holds>
bool Combine(int mode, std::size_t count, Holds holds) {
    switch (mode) {
        case 0:  // any holds
            for (std::size_t i = 0; i < count; ++i)
                if (holds(i)) return true;
            return false;
        case 1:  // all hold
            // Without this guard the loop would fall through to true for an empty list, and a
            // condition with nothing configured would hide its entry.
            if (count == 0) return false;
            for (std::size_t i = 0; i < count; ++i)
                if (!holds(i)) return false;
            return true;
        case 2:  // none holds
            for (std::size_t i = 0; i < count; ++i)
                if (holds(i)) return false;
            return true;
        case 3:  // some does not hold
            for (std::size_t i = 0; i < count; ++i)
                if (!holds(i)) return true;
            return false;
        default:
            // An unknown mode never holds.
            return false;
    }
}

// The entries whose disable condition is being tested through another entry's, innermost last.
// Authored targets can point back at the entry that asks (A shows while B is hidden, B while A
// is hidden); without this the test would recurse until the stack runs out.
std::vector<const ShopItem*>& TargetsInTest() {
    static std::vector<const ShopItem*> targets;
    return targets;
}

// The target's own disable condition; a target met again inside its own test counts as hidden.
bool IsTargetDisabled(const char* owner, ShopItem& target, GameEvent* gameEvent, const SaveData::ShopData& shopData) {
    // The entry that starts a query is not on the list until it is met as a target. With A and B
    // pointing at each other, asking A tests B, which tests A, which meets B again and takes it as
    // hidden; the inner A is then shown, B hidden, and the outer A shown.
    std::vector<const ShopItem*>& inTest = TargetsInTest();
    if (std::find(inTest.begin(), inTest.end(), &target) != inTest.end()) {
        engine::Debug::LogWarning(std::string(owner) + ": Target product \"" + target.uniqueId +
                                  "\" depends on its own display.");
        return true;
    }
    inTest.push_back(&target);
    // The target's own uniqueId is passed, not the asking entry's, since conditions such as
    // NoActiveTimeSale look up data by it. Callers must have checked that the target has a
    // condition, as item is used here unchecked.
    const bool disabled = target.disableCondition.item->GetIsDisabled(gameEvent, shopData, target.uniqueId);
    inTest.pop_back();
    return disabled;
}

}  // namespace

bool AnotherProductActive::GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData,
                                         const std::string&) {
    if (!targetProduct) {
        engine::Debug::LogWarning("AnotherProductActive: Target product is not set.");
        return true;
    }
    if (!targetProduct->disableCondition.item) return true;
    // Inverted on purpose of the rule: a hidden target yields false, which shows this entry.
    return !IsTargetDisabled("AnotherProductActive", *targetProduct, gameEvent, shopData);
}

bool SomeProductActive::GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData, const std::string&) {
    if (targetProducts.empty()) {
        engine::Debug::LogWarning("SomeProductActive: Target products are not set.");
        return true;
    }
    for (ShopItem* target : targetProducts) {
        // A missing target is never hidden.
        if (!target || !target->disableCondition.item) return true;
        // One visible target is enough to hide the entry, so later targets are not tested.
        if (!IsTargetDisabled("SomeProductActive", *target, gameEvent, shopData)) return true;
    }
    return false;
}

bool NoActiveTimeSale::GetIsDisabled(GameEvent*, const SaveData::ShopData& shopData, const std::string& uniqueId) {
    const engine::DateTime now = GameTime::Now();
    // An ended sale with the same id does not stop the search, so a later record that still runs
    // is found. A sale ending exactly now is over, and no record at all hides the entry.
    for (const SaveData::ShopSaleData& sale : shopData.ShopSaleDatas())
        if (sale.ID() == uniqueId && sale.EndDate().ToDateTime() > now) return false;
    return true;
}

bool IAPGrantCheck::Test(GameEvent* gameEvent, const std::vector<IAPGrantID>& grantIDs, IAPAbilityCheckMode checkMode,
                         IAPGrantActiveType activeType) {
    // The event table is reached only from here, so an empty grant list never touches gameEvent.
    // An unknown activeType counts each grant as not active.
    const auto active = [&](std::size_t i) {
        if (activeType == IAPGrantActiveType::Eternal) return gameEvent->GetIsIAPGrantEternalActive(grantIDs[i]);
        if (activeType == IAPGrantActiveType::Active) return gameEvent->GetIsIAPGrantActive(grantIDs[i]);
        return false;
    };
    return Combine(static_cast<int>(checkMode), grantIDs.size(), active);
}

bool IAPAbilityCondition::GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData&, const std::string&) {
    // With NoAds listed, HaveAny and Active, the entry disappears once that grant is running.
    return IAPGrantCheck::Test(gameEvent, grantIDs, checkMode, activeType);
}

bool IAPAbilityDisplayCondition::IsSatisfied(GameEvent* gameEvent) {
    return IAPGrantCheck::Test(gameEvent, grantIDs, checkMode, activeType);
}

bool MergeCondition::Evaluate(const SelectableReference<ADisableCondition>& reference, GameEvent* gameEvent,
                              const SaveData::ShopData& shopData, const std::string& uniqueId) {
    // An empty reference counts as not holding: it changes nothing under Any or NotAny, but makes
    // All false and NotAll true.
    return reference.item && reference.item->GetIsDisabled(gameEvent, shopData, uniqueId);
}

bool MergeCondition::GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData,
                                   const std::string& uniqueId) {
    // Each part is asked about the same entry, and a part may itself be a MergeCondition, so
    // groups can be nested.
    return Combine(static_cast<int>(mergeMode), conditions.size(),
                   [&](std::size_t i) { return Evaluate(conditions[i], gameEvent, shopData, uniqueId); });
}

bool IsJPY::IsSatisfied(GameEvent* gameEvent) {
    // Without a product the condition is not satisfied, so the category is not hidden by it.
    if (!targetIAPItem) return false;
    return gameEvent->GetIAPCurrencyCode(targetIAPItem->productId) == JPY_CURRENCY_CODE;
}

bool DisableTargetCountry::IsSatisfied(GameEvent*) {
    // The comparison uses the system language, not a region or store country; an empty list
    // matches no device.
    const engine::SystemLanguage language = engine::CurrentSystemLanguage();
    return std::find(targetCountryList.begin(), targetCountryList.end(), language) != targetCountryList.end();
}

// The registered base mirrors where a condition fits: ADisableCondition in a shop item,
// AShopCategoryDisplayCondition in a category's display data.
ZX_REGISTER(ADisableCondition, ZX_NO_BASES);
ZX_REGISTER(AShopCategoryDisplayCondition, ZX_NO_BASES);
ZX_REGISTER(NoActiveTimeSale, ZX_BASES(game::ADisableCondition));
ZX_REGISTER(IAPAbilityCondition, ZX_BASES(game::ADisableCondition), grantIDs, checkMode, activeType);
ZX_REGISTER(IAPAbilityDisplayCondition, ZX_BASES(game::AShopCategoryDisplayCondition), grantIDs, checkMode,
            activeType);
ZX_REGISTER(MergeCondition, ZX_BASES(game::ADisableCondition), conditions, mergeMode);
ZX_REGISTER(IsJPY, ZX_BASES(game::AShopCategoryDisplayCondition), targetIAPItem);
ZX_REGISTER(AnotherProductActive, ZX_BASES(game::ADisableCondition), targetProduct);
ZX_REGISTER(SomeProductActive, ZX_BASES(game::ADisableCondition), targetProducts);
ZX_REGISTER(DisableTargetCountry, ZX_BASES(game::AShopCategoryDisplayCondition), targetCountryList);

}  // namespace game
