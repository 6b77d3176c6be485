#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class StickerOverlayUISystem : public AGameSystem {};

}  // namespace game
