#include "game/progression/ProgressUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ProgressUIComponent, ZX_BASES(game::IComponent), canvas, fillImage, fillText, fillImageWidthRatio);

}  // namespace game
