#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CollideToVFXComponent : IComponent {};

class CollideToVFXComponentGroup : public ComponentGroup1<CollideToVFXComponentGroup, CollideToVFXComponent> {};

}  // namespace game
