#pragma once
#include <string>
#include <vector>

#include "engine/runtime/SystemLanguage.h"
#include "game/common/SelectableReference.h"
#include "game/save/IAPGrantID.h"
#include "game/save/SaveData.h"

namespace game {

class IAPItem;
class ShopItem;
struct GameEvent;

enum class IAPAbilityCheckMode : int { HaveAny = 0, HaveAll = 1, HaveNotAny = 2, HaveNotAll = 3 };
ZX_ENUM_VALUES(IAPAbilityCheckMode, HaveAny, HaveAll, HaveNotAny, HaveNotAll);
// Active: the grant's end lies ahead; Eternal: more than 50 years ahead.
enum class IAPGrantActiveType : int { Active = 0, Eternal = 1 };
ZX_ENUM_VALUES(IAPGrantActiveType, Active, Eternal);
enum class MergeConditionMode : int { Any = 0, All = 1, NotAny = 2, NotAll = 3 };
ZX_ENUM_VALUES(MergeConditionMode, Any, All, NotAny, NotAll);

// Hides one shop entry while it holds.
class ADisableCondition {
public:
    ADisableCondition() = default;
    ADisableCondition(const ADisableCondition&) = default;
    ADisableCondition& operator=(const ADisableCondition&) = default;
    virtual ~ADisableCondition() = default;

    virtual bool GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData,
                               const std::string& uniqueId) = 0;
};

// Hides a whole shop category (header and entries) while it is satisfied.
class AShopCategoryDisplayCondition {
public:
    AShopCategoryDisplayCondition() = default;
    AShopCategoryDisplayCondition(const AShopCategoryDisplayCondition&) = default;
    AShopCategoryDisplayCondition& operator=(const AShopCategoryDisplayCondition&) = default;
    virtual ~AShopCategoryDisplayCondition() = default;

    virtual bool IsSatisfied(GameEvent* gameEvent) = 0;
};

// The entry is shown only while its own timed sale runs.
class NoActiveTimeSale : public ADisableCondition {
public:
    bool GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData, const std::string& uniqueId) override;
};

// Shows the entry exactly while the target entry is hidden; a target without a disable condition
// is always shown, so the entry is then hidden, as it is without a target.
class AnotherProductActive : public ADisableCondition {
public:
    ShopItem* targetProduct = nullptr;

    bool GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData, const std::string& uniqueId) override;
};

// Shows the entry only while every target entry is hidden; without targets it is hidden.
class SomeProductActive : public ADisableCondition {
public:
    std::vector<ShopItem*> targetProducts;

    bool GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData, const std::string& uniqueId) override;
};

// Tests the purchase grants, stopping as soon as the answer is known. Over an empty list HaveAny,
// HaveAll and HaveNotAll are false and HaveNotAny is true.
struct IAPGrantCheck {
    static bool Test(GameEvent* gameEvent, const std::vector<IAPGrantID>& grantIDs, IAPAbilityCheckMode checkMode,
                     IAPGrantActiveType activeType);
};

class IAPAbilityCondition : public ADisableCondition {
public:
    std::vector<IAPGrantID> grantIDs;
    IAPAbilityCheckMode checkMode = IAPAbilityCheckMode::HaveAny;
    IAPGrantActiveType activeType = IAPGrantActiveType::Active;

    bool GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData, const std::string& uniqueId) override;
};

class IAPAbilityDisplayCondition : public AShopCategoryDisplayCondition {
public:
    std::vector<IAPGrantID> grantIDs;
    IAPAbilityCheckMode checkMode = IAPAbilityCheckMode::HaveAny;
    IAPGrantActiveType activeType = IAPGrantActiveType::Active;

    bool IsSatisfied(GameEvent* gameEvent) override;
};

// Combines other disable conditions; an empty reference never holds. Over an empty list Any,
// All and NotAll are false and NotAny is true.
class MergeCondition : public ADisableCondition {
public:
    std::vector<SelectableReference<ADisableCondition>> conditions;
    MergeConditionMode mergeMode = MergeConditionMode::Any;

    static bool Evaluate(const SelectableReference<ADisableCondition>& reference, GameEvent* gameEvent,
                         const SaveData::ShopData& shopData, const std::string& uniqueId);
    bool GetIsDisabled(GameEvent* gameEvent, const SaveData::ShopData& shopData, const std::string& uniqueId) override;
};

// Satisfied when the product is priced in yen.
class IsJPY : public AShopCategoryDisplayCondition {
public:
    static constexpr const char* JPY_CURRENCY_CODE = "JPY";
    IAPItem* targetIAPItem = nullptr;

    bool IsSatisfied(GameEvent* gameEvent) override;
};

// Satisfied when the device's system language is one of the list.
class DisableTargetCountry : public AShopCategoryDisplayCondition {
public:
    std::vector<engine::SystemLanguage> targetCountryList;

    bool IsSatisfied(GameEvent* gameEvent) override;
};

}  // namespace game
