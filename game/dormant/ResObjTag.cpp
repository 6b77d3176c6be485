/*
 * Registers the tag asset with its text as the listed field.
 */
#include "game/dormant/ResObjTag.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResObjTag, ZX_BASES(engine::Asset), tagID);

}  // namespace game
