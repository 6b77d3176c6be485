#pragma once
#include "engine/core/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A named picture: its size in pixels on its texture and its pivot in [0, 1] of that size.
class Sprite : public Asset {
public:
    Texture* texture = nullptr;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

}  // namespace engine
