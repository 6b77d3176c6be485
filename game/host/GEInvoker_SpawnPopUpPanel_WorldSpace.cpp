/*
 * Supplies pop-up entries anchored to a transform and works out their screen offset on each `Pos`
 * call, so the result follows a target or camera that has moved.
 */
#include "game/host/GEInvoker_SpawnPopUpPanel_WorldSpace.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/common/SceneEvent.h"

namespace game {

using PopUpData_WorldSpace = GEInvoker_SpawnPopUpPanel_WorldSpace::PopUpData_WorldSpace;
ZX_REGISTER_AS(PopUpData_WorldSpace, "GEInvoker_SpawnPopUpPanel_WorldSpace.PopUpData_WorldSpace",
               ZX_BASES(GEInvoker_SpawnPopUpPanel::PopUpData), pos);
ZX_REGISTER(GEInvoker_SpawnPopUpPanel_WorldSpace, ZX_BASES(GEInvoker_SpawnPopUpPanel), data);

// Half the screen is taken in whole pixels: an odd size drops the half pixel.
engine::Vector2 PopUpData_WorldSpace::Pos() const {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera or a target there is nothing to project, and the pop-up gets a default
    // vector instead.
    if (!camera || !pos) return engine::Vector2();
    const engine::Vector3 screen = camera->WorldToScreenPoint(pos->position());
    // Moves the origin to the middle of the screen: with a width of 1081, 1081 / 2 gives 540, so a
    // point at x = 700 yields 160.
    return engine::Vector2(screen.x - static_cast<float>(engine::Screen::width() / 2),
                           screen.y - static_cast<float>(engine::Screen::height() / 2));
}

std::vector<GEInvoker_SpawnPopUpPanel::PopUpData*> GEInvoker_SpawnPopUpPanel_WorldSpace::Data() {
    std::vector<PopUpData*> entries;
    entries.reserve(data.size());
    for (auto& entry : data) entries.push_back(&entry);
    return entries;
}

}  // namespace game
