#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Makes every listed pay point payable, in list order.
class GEInvoker_EnableBuildingTransactorDetectableList : public engine::Behaviour {
public:
    std::vector<engine::Ref<EntityComponent>> targetECs;

    void InvokeGE();
};

}  // namespace game
