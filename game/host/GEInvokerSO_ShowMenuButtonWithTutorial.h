#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"
#include "game/ui/MenuButtonsUIComponent.h"
#include "game/progression/UpgradeScreenUIComponent.h"

namespace game {

// Reveals a menu button with its pointing hint and, optionally, the tutorial of an upgrade screen.
class GEInvokerSO_ShowMenuButtonWithTutorial : public GEInvokerSO {
public:
    MenuButtonsUIComponent::MenuButtonsUIID menuButtonsUIID{};
    bool isShowUpgradeScreenUITutorial = true;
    UpgradeScreenUIComponent::UpgradeScreenUIID showTutorialForUpgradeScreenUIID{};

    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
