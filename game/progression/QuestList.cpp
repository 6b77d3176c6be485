#include "game/progression/QuestList.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(QuestList, ZX_BASES(engine::Asset));

}  // namespace game
