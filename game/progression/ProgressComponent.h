#pragma once
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/framework/IComponent.h"

namespace game {

class EntityManager;
struct GameEvent;
struct ProgressComponent;

namespace ProgressFeatures {

// A plug-in of the map-group progress. The progress system calls Initialize before any other call.
class Feature {
public:
    Feature() = default;
    Feature(const Feature&) = default;
    Feature& operator=(const Feature&) = default;
    virtual ~Feature() = default;

    ProgressComponent* Component() const { return component_; }
    ::game::GameEvent* GameEvent() const { return gameEvent_; }
    ::game::EntityManager* EntityManager() const { return entityManager_; }
    void Initialize(ProgressComponent* component, ::game::GameEvent* gameEvent, ::game::EntityManager* entityManager) {
        component_ = component;
        gameEvent_ = gameEvent;
        entityManager_ = entityManager;
    }

    virtual int CalculateMaxProgress();
    // Called on every increase that ends at or above the maximum, before the group is cleared.
    virtual void OnCleared() {}

private:
    ProgressComponent* component_ = nullptr;
    ::game::GameEvent* gameEvent_ = nullptr;
    ::game::EntityManager* entityManager_ = nullptr;
};

}  // namespace ProgressFeatures

// The clearing progress of the current map group.
struct ProgressComponent : IComponent {
    // Fraction of the maximum between two analytics reports.
    static constexpr float BYTEBREW_EVENT_EVERY_THRESHOLD = 0.1f;
    static constexpr int MIN_DEFAULT_MAX_PROGRESS = 100;
    // The bar shows once the progress is strictly above this fraction of the maximum.
    static constexpr float MIN_PROGRESS_TO_SHOW_UI = 0.7f;

    std::vector<engine::Poly<ProgressFeatures::Feature>> features;

    int currentMaxProgress = MIN_DEFAULT_MAX_PROGRESS;
    // Not capped at the maximum.
    int currentProgress = 0;
    // Progress points between two analytics reports.
    int byteBrewEventEveryThreshold = 10;
    int lastByteBrewEventProgress = 0;
    bool hasShownProgressUI = false;

    void ResetRuntimeData() {
        currentMaxProgress = MIN_DEFAULT_MAX_PROGRESS;
        currentProgress = 0;
        byteBrewEventEveryThreshold = 10;
        lastByteBrewEventProgress = 0;
        hasShownProgressUI = false;
    }
};

}  // namespace game
