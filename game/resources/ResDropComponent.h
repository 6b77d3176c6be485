#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ObjectDropAnimation.h"
#include "game/common/RuntimeCallback.h"
#include "engine/core/EnumValues.h"

namespace engine {
class Collider;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class BuffContainer;
class EntityComponent;
class ResItem;

enum class OverrideCollectEndPos : int { None = 0, ResCountUI = 1 };
ZX_ENUM_VALUES(OverrideCollectEndPos, None, ResCountUI);

// A pickable item lying in the world. It never credits anything itself: the collector does.
struct ResDropComponent : IComponent {
    bool isSaveable = false;
    // Save key within the current map group.
    int id = 0;
    bool isInitiallyCanBeCollected = false;
    ResItem* item = nullptr;
    int itemCount = 1;
    // Applied to the collecting player's applier with the items.
    BuffContainer* buff = nullptr;
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Collider> collider;
    // Where the carried models of the units start their flight; the drop itself when empty.
    std::vector<engine::Ref<engine::Transform>> multiModelPos;
    engine::Ref<EntityComponent> dropVFXPrefab;
    bool isIdleAnimationEnabled = true;
    OverrideCollectEndPos overrideCollectEndPos = OverrideCollectEndPos::None;
    // Seconds the collector waits before crediting.
    float resCollectorIncreaseDelay = 0.0f;
    ObjectDropAnimation_Drop animationDrop;
    ObjectDropAnimation_Idle animationIdle;
    ObjectDropAnimation_Collect animationCollect;
    ObjectDropAnimation_Hide animationHide;

    bool isInitialized = false;
    bool canBeCollected = false;
    bool isCollected = false;
    // One of the four phase members above, or null.
    ObjectDropAnimation* currentAnimationState = nullptr;
    Entity* currentVFX = nullptr;
    engine::MaterialPropertyBlock materialPropertyBlock;
    RuntimeCallback<void()> OnCollected;

    void ResetRuntimeData();
};

class ResDropComponentGroup : public ComponentGroup1<ResDropComponentGroup, ResDropComponent> {};

}  // namespace game
