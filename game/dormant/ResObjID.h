#pragma once
#include "engine/core/Asset.h"

namespace game {

// Names a kind of resource object (a character that reports itself to the quests); compared by
// reference.
class ResObjID : public engine::Asset {};

}  // namespace game
