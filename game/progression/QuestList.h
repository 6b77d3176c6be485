#pragma once
#include <vector>

#include "engine/core/Asset.h"

namespace game {

class Quest;

// Quests walked in order by the quest system; a map's list replaces the default list.
class QuestList : public engine::Asset {
public:
    std::vector<Quest*> quests;
};

}  // namespace game
