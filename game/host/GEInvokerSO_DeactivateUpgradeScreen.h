#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"
#include "game/progression/UpgradeScreenUIComponent.h"

namespace game {

// Makes upgrade screens unavailable, in list order.
class GEInvokerSO_DeactivateUpgradeScreen : public GEInvokerSO {
public:
    std::vector<UpgradeScreenUIComponent::UpgradeScreenUIID> upgradeScreenUIIDs;

    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
