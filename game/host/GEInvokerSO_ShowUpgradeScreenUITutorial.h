#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"
#include "game/progression/UpgradeScreenUIComponent.h"

namespace game {

// Turns on the tutorial hint of one upgrade screen.
class GEInvokerSO_ShowUpgradeScreenUITutorial : public GEInvokerSO {
public:
    UpgradeScreenUIComponent::UpgradeScreenUIID showTutorialForUpgradeScreenUIID{};

    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
