#pragma once
#include "game/save/SaveDataModel_v3.h"

namespace game {

// The same records, keys and types as version 3; only the version number differs.
struct SaveDataModel_v2 : SaveDataModel_v3 {
    SaveDataModel_v2() { version = 2; }
};

}  // namespace game
