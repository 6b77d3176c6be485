#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"


namespace game {

// Allows or forbids the price poles of every converter with the given id.
class GEInvokerSO_SetCanShowResConverterFeatureDotPole : public GEInvokerSO {
public:
    std::string resConverterID;
    bool canShow = false;

    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
