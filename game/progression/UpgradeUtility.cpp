/*
 * Prices and buys the next sub-level of an upgrade. A purchase checks the limits first, then gets
 * the price from the same function the price text uses, takes the items and moves the runtime's
 * counters. Filling the last sub-level raises the level, which applies the upgrade's effect and
 * then reports the rise. Pricing and buying both read the level from the runtime, so its counters
 * are the state that links one call to the next.
 */
#include "game/progression/UpgradeUtility.h"

#include "corvash/NumberDisplayUtility.h"
#include "game/framework/GameEvent.h"
#include "game/progression/Upgrade.h"
#include "game/progression/UpgradeTargets.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCountUtility.h"

namespace game {

std::vector<ResCount> UpgradeUtility::GetUpgradeCosts(const UpgradeHolderComponent::UpgradeRuntime* runtime,
                                                      GameEvent* gameEvent) {
    std::vector<ResCount> costs;
    if (!runtime || !runtime->upgrade) return costs;
    Upgrade* upgrade = runtime->upgrade;
    const int next = runtime->Level() + 1;
    if (upgrade->IsAboveLevelMax(next)) return costs;
    const float multiplier =
        gameEvent && gameEvent->GetUpgradePriceMultiplierInCurrentMap ? gameEvent->GetUpgradePriceMultiplierInCurrentMap(upgrade) : 1.0f;
    // The limit check above has to come first, because the row is dereferenced below without a
    // null test.
    const Upgrade::Level* level = upgrade->LevelAt(next);
    costs.reserve(level->costs.size());
    for (const ResCount& c : level->costs) {
        // The cast drops the fraction before the rounding: a count of 25 at a multiplier of 1.5
        // gives 37.5, and 37 is passed on.
        const int scaled = static_cast<int>(multiplier * static_cast<float>(c.count));
        costs.emplace_back(c.item, corvash::NumberDisplayUtility::RoundToHundredsOrHundredThousands(scaled));
    }
    return costs;
}

std::string UpgradeUtility::GetUpgradeCostsInString(const UpgradeHolderComponent::UpgradeRuntime* runtime,
                                                    GameEvent* gameEvent) {
    return ResCountUtility::ToJoinedStringAndShorten(GetUpgradeCosts(runtime, gameEvent));
}

bool UpgradeUtility::ApplyUpgrade(UpgradeHolderComponent* holder, UpgradeHolderComponent::UpgradeRuntime* runtime,
                                  GameEvent* gameEvent, const std::function<void()>& onSubUpgraded,
                                  const std::function<void()>& onUpgraded, Payment payment) {
    // Every refusal in this method comes before an item is taken or a counter moves, so a false
    // result leaves both as they were.
    if (!runtime || !runtime->upgrade || !gameEvent) return false;
    Upgrade* upgrade = runtime->upgrade;
    const int current = runtime->Level();
    if (upgrade->IsAboveLevelMax(current + 1)) return false;
    if (gameEvent->IsUpgradeAboveMaxInCurrentMap && gameEvent->IsUpgradeAboveMaxInCurrentMap(upgrade, current + 1))
        return false;

    if (payment == Payment::Paid) {
        if (ResCollectorComponent* collector = UpgradeTargets::PlayerRecord<ResCollectorComponent>(gameEvent)) {
            const std::vector<ResCount> costs = GetUpgradeCosts(runtime, gameEvent);
            // The button was found affordable at its last refresh, up to a second ago; the
            // collector itself takes what it is told without checking.
            if (gameEvent->DoesCollectorHaveItems && !gameEvent->DoesCollectorHaveItems(collector, costs)) return false;
            gameEvent->OnDecreaseCollectorItems(collector, costs);
        }
    }

    // With a sub-level count of 3, the first two purchases bring the counter to 1 and 2 and return
    // below; the third reaches 3 and goes on to the level rise. The price depends on the level
    // alone, so all three cost the next level's full price.
    runtime->set_SubLevel(runtime->SubLevel() + 1);
    if (runtime->SubLevel() < upgrade->subLevelCount) {
        if (onSubUpgraded) onSubUpgraded();
        return true;
    }
    // Both counters are set before the calls below, which are given the new level or the runtime
    // itself.
    runtime->set_Level(current + 1);
    runtime->set_SubLevel(0);
    upgrade->ApplyUpgrade(holder, runtime->Level(), gameEvent);
    gameEvent->OnReapplyUpgradeModel(holder, runtime);
    gameEvent->OnByteBrew_Event_Upgraded(upgrade->id, runtime->Level());
    gameEvent->OnQuest_Upgraded(upgrade, runtime->Level());
    if (onSubUpgraded) onSubUpgraded();
    if (onUpgraded) onUpgraded();
    return true;
}

}  // namespace game
