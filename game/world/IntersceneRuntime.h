#pragma once
#include "engine/core/Asset.h"

namespace game {

// What must outlive a scene reload within one run of the program; never saved, so every
// program start begins from these defaults.
class IntersceneRuntime : public engine::Asset {
public:
    // True until the first start of a game in this run.
    bool isInitialLoad = true;

    bool IsInitialLoad() const { return isInitialLoad; }
    void set_IsInitialLoad(bool value) { isInitialLoad = value; }
};

}  // namespace game
