/*
 * Registers SpeechBubblerComponent with the type registry under IComponent, listing no fields.
 */
#include "game/world/SpeechBubblerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SpeechBubblerComponent, ZX_BASES(game::IComponent));

}  // namespace game
