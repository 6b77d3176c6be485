#pragma once
#include "engine/core/Asset.h"

namespace game {

// An upgrade definition; map rules compare it by reference. Its levels and prices belong to
// the upgrade feature.
class Upgrade : public engine::Asset {};

}  // namespace game
