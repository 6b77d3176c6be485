#pragma once
#include <span>

#include "game/framework/ECSDefinition.h"

namespace game::registry {

// Every record class of the game. Ids only need to be dense and fixed for the process.
std::span<const RecordClass> RecordClasses();
// Every concrete group class, in slot order: the order in which an entity's set-up hooks run.
std::span<const GroupClass> GroupClasses();

// ECSDefinition::Init over the two tables; once per process.
void InitECSDefinition();

}  // namespace game::registry
