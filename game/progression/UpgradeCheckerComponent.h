#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/RuntimeCallback.h"
#include "game/common/SceneEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

class Upgrade;

// A trigger area that passes once an entering holder has reached every listed level.
struct UpgradeCheckerComponent : IComponent {
    struct Condition {
        static constexpr bool zxRegisteredStruct = true;

        Upgrade* targetUpgrade = nullptr;
        int minLevel = 0;
    };

    // An empty list passes on the first holder.
    std::vector<Condition> conditions;
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    bool isDisableColAfterPass = true;
    SceneEvent onPassConditionEditorEvent;

    RuntimeCallback<void()> onPassCondition;
};

class UpgradeCheckerComponentGroup : public ComponentGroup1<UpgradeCheckerComponentGroup, UpgradeCheckerComponent> {};

}  // namespace game
