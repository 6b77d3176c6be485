#include "game/dormant/ResObjID.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResObjID, ZX_BASES(engine::Asset));

}  // namespace game
