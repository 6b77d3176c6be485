/*
 * Pairs a list of pop-up entries carrying a plain offset with the overrides through which the base
 * invoker reads them.
 */
#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "game/host/GEInvoker_SpawnPopUpPanel.h"

namespace game {

// At a fixed screen offset.
class GEInvoker_SpawnPopUpPanel_ScreenSpace : public GEInvoker_SpawnPopUpPanel {
public:
    struct PopUpData_ScreenSpace : PopUpData {
        engine::Vector2 pos;

        engine::Vector2 Pos() const override;
    };

    std::vector<PopUpData_ScreenSpace> data;

    std::vector<PopUpData*> Data() override;
};

}  // namespace game
