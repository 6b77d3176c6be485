/*
 * Registers the icon's parts, reports a zero size without a rectangle, and resets the state that
 * changes in play.
 */
#include "game/world/locations/LocationIconComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(LocationIconComponent, ZX_BASES(game::IComponent), rt, animator, icon, iconBG, gpsIcon, dot, distanceText);

engine::Vector2 LocationIconComponent::Size() const {
    if (!rt) return {};
    const engine::Rect r = rt->rect();
    return {r.width, r.height};
}

void LocationIconComponent::ResetRuntimeData() {
    isForcedToHide = false;
    // The lowest int marks that no distance is shown yet, so the first real one counts as a
    // change.
    shownDistance = std::numeric_limits<int>::min();
}

}  // namespace game
