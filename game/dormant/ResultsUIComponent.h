#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResCount.h"

namespace game {

class ResItem;
class ResultsUIAnimator;
class Upgrade_ResMultiplier;
struct ResCollectorComponent;

// The results screen at the end of a run: what was collected is sold for money.
struct ResultsUIComponent : IComponent {
    engine::Ref<ResultsUIAnimator> animator;
    // Seconds from showing the screen to the pay-out.
    float showAnimationDuration = 6.5f;
    ResItem* moneyResItem = nullptr;
    // Its level gives the sale multiplier.
    Upgrade_ResMultiplier* upgradeMoneyMultiplier = nullptr;

    bool hasResultsShown = false;
    // One entry per item, in order of first appearance.
    std::vector<ResRuntime> collectedRes;
    ResCollectorComponent* playerResCollector = nullptr;

    void ResetRuntimeData() {
        hasResultsShown = false;
        collectedRes.clear();
        playerResCollector = nullptr;
    }
};

}  // namespace game
