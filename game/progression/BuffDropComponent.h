#pragma once
#include <string>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ObjectDropAnimation.h"

namespace engine {
class Collider;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class BuffContainer;
class Entity;
class EntityComponent;

// A pick-up in the world that grants one buff container when the player stops in it, at once or
// through the prompt.
struct BuffDropComponent : IComponent {
    enum class CollectMode : int { UIPrompt = 0, AutoCollect = 1 };

    BuffContainer* buffContainer = nullptr;
    // At set-up the drop becomes collectable, shows its effect and idles.
    bool isInitiallyCanBeCollected = false;
    CollectMode collectMode = CollectMode::UIPrompt;
    // The prompt offers it for free until a drop with the same tutorialID has been collected.
    bool isFreeFirstTime = false;
    std::string tutorialID;
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Collider> collider;
    std::vector<engine::Ref<engine::Transform>> multiModelPos;
    engine::Ref<EntityComponent> dropVFXPrefab;
    ObjectDropAnimation_Drop animationDrop;
    bool isIdleAnimationEnabled = true;
    ObjectDropAnimation_Idle animationIdle;
    ObjectDropAnimation_Collect animationCollect;
    ObjectDropAnimation_Hide animationHide;

    bool isInitialized = false;
    bool canBeCollected = false;
    bool isCollected = false;
    bool isFreeFirstTimeCollected = false;
    // One of the four phase members above, or null.
    ObjectDropAnimation* currentAnimationState = nullptr;
    Entity* currentVFX = nullptr;
    engine::MaterialPropertyBlock materialPropertyBlock;
    RuntimeCallback<void()> OnCollected;

    void ResetRuntimeData();
};
ZX_ENUM_VALUES(BuffDropComponent::CollectMode, UIPrompt, AutoCollect);

class BuffDropComponentGroup : public ComponentGroup1<BuffDropComponentGroup, BuffDropComponent> {};

}  // namespace game
