#pragma once
#include "engine/core/Asset.h"

namespace game {

// The ordered quests of a map; its entries belong to the quest feature.
class QuestList : public engine::Asset {};

}  // namespace game
