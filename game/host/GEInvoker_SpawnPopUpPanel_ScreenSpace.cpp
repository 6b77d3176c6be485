/*
 * Feeds the base invoker with pop-up entries whose position is a stored offset, returned
 * unchanged.
 */
#include "game/host/GEInvoker_SpawnPopUpPanel_ScreenSpace.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"

namespace game {

using PopUpData_ScreenSpace = GEInvoker_SpawnPopUpPanel_ScreenSpace::PopUpData_ScreenSpace;
ZX_REGISTER_AS(PopUpData_ScreenSpace, "GEInvoker_SpawnPopUpPanel_ScreenSpace.PopUpData_ScreenSpace",
               ZX_BASES(GEInvoker_SpawnPopUpPanel::PopUpData), pos);
ZX_REGISTER(GEInvoker_SpawnPopUpPanel_ScreenSpace, ZX_BASES(GEInvoker_SpawnPopUpPanel), data);

engine::Vector2 PopUpData_ScreenSpace::Pos() const { return pos; }

std::vector<GEInvoker_SpawnPopUpPanel::PopUpData*> GEInvoker_SpawnPopUpPanel_ScreenSpace::Data() {
    std::vector<PopUpData*> entries;
    entries.reserve(data.size());
    // The pointers lead into `data` itself, so adding or removing entries there while a caller
    // still holds the list can leave them dangling.
    for (auto& entry : data) entries.push_back(&entry);
    return entries;
}

}  // namespace game
