#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"


namespace game {

// Lets every world item light enough for the player's collector fall freely.
class GEInvokerSO_DisableKinematicInResDropRigidbodiesByMaxWeight : public GEInvokerSO {
public:


    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
