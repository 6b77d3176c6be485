/*
 * Registers the component with its two authored settings; cooldown is left out as runtime state.
 */
#include "game/common/AutoDisableComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(AutoDisableComponent, ZX_BASES(game::IComponent), duration, nullifyParent);
ZX_NON_NEGATIVE(AutoDisableComponent, duration);

}  // namespace game
