#pragma once
#include "game/framework/ComponentGroup.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/FormulaFloat.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/IComponent.h"
#include "game/machines/ResConverterFeatures.h"
#include "game/machines/ResConverterFromProcessor.h"
#include "game/machines/ResConverterToProcessor.h"
#include "game/resources/ResCount.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class ResItemList;

// Run-time state owned by one life of one record: a copied record (a prefab instance) starts
// without it and gets its own at set-up.
template <class T>
class RuntimeOwned {
public:
    RuntimeOwned() = default;
    RuntimeOwned(const RuntimeOwned&) noexcept {}
    RuntimeOwned& operator=(const RuntimeOwned&) noexcept { return *this; }
    RuntimeOwned& operator=(std::unique_ptr<T> p) {
        ptr = std::move(p);
        return *this;
    }
    T* get() const { return ptr.get(); }
    T* operator->() const { return ptr.get(); }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }

private:
    std::unique_ptr<T> ptr;
};

struct ResConverterComponent : IComponent {
    bool isSaveable = false;
    // Save key, matched exactly; empty disables saving and loading.
    std::string id;
    bool isInitiallyActive = false;
    // Resolves saved item ids; required on a saveable converter.
    ResItemList* resItemList = nullptr;
    ResConverterFromProcessor::FromMode fromMode = ResConverterFromProcessor::FromMode::All;
    std::vector<ResRuntime> fromItems;
    ResConverterToProcessor::ToMode toMode = ResConverterToProcessor::ToMode::None;
    // The first entry is the product.
    std::vector<ResRuntime> toItems;
    // Seconds.
    float baseConvertDuration = 3.0f;
    engine::Sprite* fromItemIconOverride = nullptr;
    engine::Sprite* toItemIconOverride = nullptr;
    std::vector<engine::Poly<ResConverterFeatures::Feature>> features;
    std::vector<engine::Ref<engine::GameObject>> objectsWhenActivated;
    std::vector<engine::Ref<engine::GameObject>> objectsWhenDeactivated;

    bool isActive = false;
    // Its current value is the conversion period in seconds, without a lower bound.
    RuntimeOwned<FormulaFloat_Incrementer> convertDurationFormula;
    RuntimeOwned<ResConverterFromProcessor::FromProcessor> fromProcessor;
    RuntimeOwned<ResConverterToProcessor::ToProcessor> toProcessor;
    RuntimeCallback<void()> OnEnableTransactionCollider;
    RuntimeCallback<void()> OnDisableTransactionCollider;
    // After every finished conversion, single or multiple: what it consumed, what it produced.
    RuntimeCallback<void(const std::vector<ResCount>&, const std::vector<ResCount>&)> OnDoneConverting;
    // The output of one single conversion.
    RuntimeCallback<void(const std::vector<ResCount>&)> OnSpawnDisplayModels;
    // One batch's output and the total of a multiple conversion.
    RuntimeCallback<void(const std::vector<ResCount>&, const std::vector<ResCount>&)> OnSpawnMultipleDisplayModels;

    // The first estate producer among the features.
    bool TryGetFeatureEstateProducer(ResConverterFeatures::Feature_Estate_Producer*& out) const;
};

class ResConverterComponentGroup : public ComponentGroup1<ResConverterComponentGroup, ResConverterComponent> {};

}  // namespace game
