#pragma once
#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// An area that ends every running buff of an applier that enters it.
struct BuffRemoverComponent : IComponent {
    engine::Ref<ColliderTriggerProxy> colliderProxy;
};

class BuffRemoverComponentGroup : public ComponentGroup1<BuffRemoverComponentGroup, BuffRemoverComponent> {};

}  // namespace game
