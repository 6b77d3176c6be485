/*
 * Registers the message struct and the record that holds one, the message under a dotted name that
 * includes its outer type.
 */
#include "game/world/maps/IntersceneManagerComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/maps/IntersceneRuntime.h"

namespace game {

ZX_REGISTER_AS(IntersceneManagerComponent::Message, "IntersceneManagerComponent.Message", ZX_NO_BASES, upperText, text,
               textColor, icon, pos);
ZX_REGISTER(IntersceneManagerComponent, ZX_BASES(game::IComponent), runtime, deadRecentlyMessage);

}  // namespace game
