#pragma once
#include "engine/core/Asset.h"

namespace engine {

// An image asset; only its size is kept (nothing is drawn).
class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
};

}  // namespace engine
