#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"
#include "game/progression/UpgradeScreenUIComponent.h"

namespace game {

// Makes upgrade screens available, in list order.
class GEInvokerSO_ActivateUpgradeScreen : public GEInvokerSO {
public:
    std::vector<UpgradeScreenUIComponent::UpgradeScreenUIID> upgradeScreenUIIDs;

    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
