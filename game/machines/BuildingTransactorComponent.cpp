/*
 * Registers the pay point's settings and holds the computations over its prices: whether all are
 * covered, what share is paid and how large a late payment may be. Counts are read through
 * Count(), so keyed multipliers take effect wherever a price uses its formula. ResetRuntimeData
 * puts a record back to its starting state and has to run before callbacks are attached, since it
 * clears them.
 */
#include "game/machines/BuildingTransactorComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER_AS(BuildingTransactorComponent::Price, "BuildingTransactorComponent.Price", ZX_NO_BASES, item, count,
               useFormula);
ZX_NON_NEGATIVE(BuildingTransactorComponent::Price, count);
ZX_REGISTER(BuildingTransactorComponent, ZX_BASES(game::IComponent), isSaveable, id, isLoadOnStartGame,
            isInitiallyDetectable, isInitiallyShowDotPole, prices, onPartlyPaidEditorEvent, onAllPaidEditorEvent,
            collectorNearCollider, collectorFarCollider, circle, endPos, slotter, resDotPoleTitle, resDotPolePos,
            resDotPolePrefab, transferDuration, transferCooldownBetweenDuration, transferAccelerator,
            maxDesiredPayItemCount, slowdownCooldownMultiplier, transferPosCurve, transferPosCurveExtraY,
            transferScaleCurve, delayCompleteVFX, completeVFXPosOffset, completedVFXPrefab);
ZX_NON_NEGATIVE(BuildingTransactorComponent, transferDuration, transferCooldownBetweenDuration, delayCompleteVFX);

bool BuildingTransactorComponent::AreAllPricesPaid() const {
    for (const Price& p : prices)
        if (!p.IsPaid()) return false;
    return true;
}

float BuildingTransactorComponent::GetPaidRatio() const {
    int paid = 0, total = 0;
    for (const Price& p : prices) {
        paid += p.paidCount;
        total += p.Count();
    }
    // Both sums become floats before the division, as integers would truncate a part payment to 0:
    // 5 of 10 and 15 of 30 give 20 / 40 = 0.5.
    return static_cast<float>(paid) / static_cast<float>(total);
}

int BuildingTransactorComponent::GetMaxDesiredPayItemCount() const {
    if (prices.empty()) return 10;
    const Price* largest = &prices.front();
    for (const Price& p : prices)
        if (p.Count() > largest->Count()) largest = &p;
    // A largest count of 300 gives 5; a count of 100 gives 1.67, truncated to 1 and then raised to
    // 2.
    const int perPayment = static_cast<int>(static_cast<float>(largest->Count()) / 60.0f);
    return perPayment < 2 ? 2 : perPayment;
}

void BuildingTransactorComponent::ResetRuntimeData() {
    for (Price& p : prices) {
        p.paidCount = 0;
        // The formulas must be rebuilt before GetMaxDesiredPayItemCount runs further down, because
        // it reads Count().
        p.Setup();
    }
    currentCollector = nullptr;
    isTransacting = false;
    isAllPaid = false;
    isDetectable = isInitiallyDetectable;
    slowdownCooldownDuration = transferCooldownBetweenDuration * slowdownCooldownMultiplier;
    currentTransferCooldownBetweenDuration = transferCooldownBetweenDuration;
    transferCooldownBetween = 0.0f;
    currentPayCount = 0;
    // The computed value is kept in the setting for later lives of the record.
    if (maxDesiredPayItemCount == -1) maxDesiredPayItemCount = GetMaxDesiredPayItemCount();
    currentDesiredPayItemCount = 1;
    transferAnimations.clear();
    resDotPole = nullptr;
    OnAllPaid = nullptr;
    OnPartlyPaid = nullptr;
    OnPaidCountDecreased = nullptr;
    OnReset = nullptr;
    handlePlayerStopInput = engine::DelegateToken{};
}

}  // namespace game
