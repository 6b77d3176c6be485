/*
 * Registers QuestList as an engine asset type with its quests field.
 */
#include "game/progression/QuestList.h"

#include "engine/core/TypeRegistry.h"
#include "game/progression/Quest.h"

namespace game {

ZX_REGISTER(QuestList, ZX_BASES(engine::Asset), quests);

}  // namespace game
