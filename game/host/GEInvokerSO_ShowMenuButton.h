#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"
#include "game/ui/MenuButtonsUIComponent.h"

namespace game {

// Reveals a menu button, with its notification dot unless told otherwise.
class GEInvokerSO_ShowMenuButton : public GEInvokerSO {
public:
    MenuButtonsUIComponent::MenuButtonsUIID menuButtonsUIID{};
    bool isShowNotif = true;

    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
