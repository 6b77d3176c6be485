#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "game/host/GEInvoker_SpawnPopUpPanel.h"

namespace game {

// Over a point of the world, as the main camera sees it when the pop-up shows.
class GEInvoker_SpawnPopUpPanel_WorldSpace : public GEInvoker_SpawnPopUpPanel {
public:
    struct PopUpData_WorldSpace : PopUpData {
        engine::Ref<engine::Transform> pos;

        engine::Vector2 Pos() const override;
    };

    std::vector<PopUpData_WorldSpace> data;

    std::vector<PopUpData*> Data() override;
};

}  // namespace game
