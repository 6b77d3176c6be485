#pragma once
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResCount.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;
class EntityComponent;
struct PlayerInputComponent;
struct ResCollectorComponent;
struct ResDropComponent;

// Shows a converter's waiting output as models on fixed positions next to the machine and hands
// the output to the player who stands in the collect area.
struct ResConverterSpawnerComponent : IComponent {
    // Seconds over which the flying models are staggered at most.
    static constexpr float COLLECT_DURATION = 0.75f;
    // Seconds between two flying models.
    static constexpr float DEFAULT_COLLECT_DELAY = 0.075f;
    // Units without a position at or above this count fly no models of their own.
    static constexpr int DONT_SPAWN_EXTRA_DISPLAY_MODELS_COUNT = 100;

    // One model per this many output units; 0 or less shows none.
    int spawnToDisplayModelEveryCount = 1;
    // Replaces the items' display models for every shown and flying model.
    engine::Ref<EntityComponent> overrideToDisplayModel;
    // Its direct children are the display positions, in order; made at the first set-up when empty.
    engine::Ref<engine::Transform> toDisplayModelParent;
    engine::Ref<ColliderTriggerProxy> collectCollider;
    // Seconds before the first hand-over after entering.
    float collectDelayDuration = 0.5f;
    // Applied to the delay while the player keeps moving.
    float collectDelaySlowedDownMultiplier = 20.0f;

    // Where a stop handler was added, so that it can be taken off again.
    struct StopInputHandler {
        PlayerInputComponent* input = nullptr;
        // The input record's scene object: the record is only touched while it exists.
        engine::Ref<engine::GameObject> inputObject;
        engine::DelegateToken token{};
    };

    // The display positions are read once per record.
    bool isInitialized = false;
    int toDisplayModelParentChildCount = 0;
    // In placing order; forgotten at every set-up.
    std::vector<ResDropComponent*> currentToDisplayModels;
    std::vector<engine::Ref<engine::Transform>> toDisplayModelChildren;
    std::vector<bool> isDisplayModelChildrenVacant;
    int vacantPosCount = 0;
    // -1 when the last search found none.
    int lastFoundVacantIndex = -1;
    ResCollectorComponent* currentCollectingCollector = nullptr;
    bool isSlowedDownCollect = false;
    bool isCollecting = false;
    // Seconds left before the hand-overs start.
    float currentCollectDelay = 0.0f;
    StopInputHandler handlePlayerStopInput;
    // Hands the output store to the collector: whether anything was given, and how many units.
    RuntimeCallback<std::pair<bool, int>(ResCollectorComponent*)> TryIncreaseCollectorItem;
    // The output store.
    RuntimeCallback<std::vector<ResCount>()> GetConverted;
};

class ResConverterSpawnerComponentGroup : public ComponentGroup1<ResConverterSpawnerComponentGroup, ResConverterSpawnerComponent> {};

}  // namespace game
