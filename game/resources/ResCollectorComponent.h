#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/common/FormulaFloat.h"
#include "game/common/FormulaInt.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResItem.h"
#include "game/common/RuntimeCallback.h"
#include "engine/core/EnumValues.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class BuffContainer;
class ColliderTriggerProxy;
class Slotter;
struct GameEvent;
struct ResCollectorComponent;
struct ResDropComponent;

namespace ResCollectorClasses {

enum class ResSaveMode : int { None = 0, SavePerStage = 1, SaveForever = 2 };
ZX_ENUM_VALUES(ResSaveMode, None, SavePerStage, SaveForever);

// Any row for an item, whatever its mode, takes the item out of the capacity count.
struct ResSaveSettings {
    static constexpr bool zxRegisteredStruct = true;

    ResItem* item = nullptr;
    ResSaveMode saveMode = ResSaveMode::SaveForever;
};

}  // namespace ResCollectorClasses

namespace ResCollectorFeatures {

// A feedback plug-in of a collector. The collector sets Component and GameEvent before Setup.
class Feature {
public:
    Feature() = default;
    Feature(const Feature&) = default;
    Feature& operator=(const Feature&) = default;
    virtual ~Feature() = default;

    ResCollectorComponent* Component() const { return component_; }
    ::game::GameEvent* GameEvent() const { return gameEvent_; }
    void Bind(ResCollectorComponent* component, ::game::GameEvent* gameEvent) {
        component_ = component;
        gameEvent_ = gameEvent;
    }

    virtual void Setup() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnCheckOverMaxWeight(bool /*isOver*/, int /*itemWeight*/, ResDropComponent* /*drop*/) {}
    virtual void OnCheckOverCapacity(bool /*isOver*/, int /*itemCapacity*/, ResDropComponent* /*drop*/) {}
    virtual void OnIncreased(ResItem* /*item*/, int /*amount*/, int /*capacityUse*/) {}
    virtual void OnDecreased(ResItem* /*item*/, int /*amountAsked*/, int /*capacityUse*/) {}
    virtual void OnCurrentMaxWeightChanged(int /*currentWeight*/, int /*maxWeight*/) {}
    virtual void OnCurrentMaxCapacityChanged(int /*capacityUse*/, int /*maxCapacity*/) {}

private:
    ResCollectorComponent* component_ = nullptr;
    ::game::GameEvent* gameEvent_ = nullptr;
};

}  // namespace ResCollectorFeatures

// An entity's inventory: one amount per item, the pick-up trigger and its limits.
struct ResCollectorComponent : IComponent {
    // How far a pick-up may overfill the capacity.
    static constexpr int MAX_CAPACITY_TOLERANCE = 2;

    bool isInitiallyActive = true;
    int baseMaxCapacity = 20;
    // The heaviest single item that may be picked up.
    int baseMaxWeight = 1;
    // Seconds of flight delay per unit of distance.
    float delayDistanceMultiplier = 0.02f;
    ResItemList* resItemList = nullptr;
    std::vector<ResCollectorClasses::ResSaveSettings> resSaveSettings;
    ResMeta* resMetaWeight = nullptr;
    ResMeta* resMetaCapacity = nullptr;
    engine::Ref<ColliderTriggerProxy> collider;
    engine::Ref<engine::Transform> defaultCollectPos;
    std::vector<engine::Poly<ResCollectorFeatures::Feature>> features;

    bool isActive = false;
    engine::Vector3 baseColliderScale = engine::Vector3::one();
    FormulaInt_Incrementer maxWeightFormula{1};
    FormulaInt_Incrementer maxCapacityFormula{20};
    FormulaFloat_Multiplier colliderScaleFormula{1.0f, 0.0001f};
    // In the order in which the items first arrived; an entry stays (at 0) once spent.
    std::vector<ResRuntime> currentItems;
    RuntimeCallback<void(ResItem*, int)> OnIncreased;
    RuntimeCallback<void(ResDropComponent*)> OnIncreasedByResDrop;
    RuntimeCallback<void(ResDropComponent*, engine::MeshRenderer*, engine::MeshFilter*, engine::Vector3)>
        OnIncreasedByDynamicResDrop;
    RuntimeCallback<void(ResItem*, int)> OnDecreased;
    RuntimeCallback<void(ResItem*, int, Slotter*)> OnDecreasedWithSlotter;
    RuntimeCallback<void(BuffContainer*)> OnApplyBuff;
    RuntimeCallback<engine::Transform*()> GetCurrentCollectPos;

    // The held entry for that very item, or null.
    ResRuntime* FindItem(const ResItem* item);
    const ResRuntime* FindItem(const ResItem* item) const;
};

class ResCollectorComponentGroup : public ComponentGroup1<ResCollectorComponentGroup, ResCollectorComponent> {};

}  // namespace game
