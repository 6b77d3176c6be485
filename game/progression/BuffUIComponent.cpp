/*
 * Registers the canvas and panel references; keys, show parameters and flags are runtime state and
 * left out.
 */
#include "game/progression/BuffUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/BuffUIEffectPanel.h"
#include "game/progression/BuffUIPromptPanel.h"

namespace game {

ZX_REGISTER(BuffUIComponent, ZX_BASES(game::IComponent), canvas, effectPanel, promptPanel);

}  // namespace game
