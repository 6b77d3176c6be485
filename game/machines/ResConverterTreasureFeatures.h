#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/resources/ResCount.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;
class EntityComponent;
class GrinderTreasureAnimatorManager;
class ResItem;
class StaticDotPoleTimer;
struct GameEvent;
struct ResConverterTreasureComponent;

// The pluggable behaviours of a treasure grinder.
struct ResConverterTreasureFeatures {
    struct Feature {
        virtual ~Feature() = default;

        // Given by the grinder system before Setup.
        ResConverterTreasureComponent* resConverterTreasure = nullptr;
        GameEvent* gameEvent = nullptr;

        virtual void Setup() {}
        virtual void OnActivated() {}
        virtual void OnDeactivated() {}
        virtual void OnTreasureEnqueued(ResItem* /*treasure*/) {}
        // The queue as loaded, head first; also when empty.
        virtual void OnLoaded(const std::deque<ResItem*>& /*treasures*/) {}
        // Seconds.
        virtual void OnUpdate(float /*deltaTime*/) {}
        // The opened treasure and the next one to grind.
        virtual void OnTreasureDequeued(ResItem* /*removed*/, ResItem* /*next*/) {}
        // The opened treasure, which was the last.
        virtual void OnAllTreasuresDequeued(ResItem* /*removed*/) {}

        // The grinder system sets both fields and calls Setup itself.
        void Initialize(ResConverterTreasureComponent* component, GameEvent* bus) {
            resConverterTreasure = component;
            gameEvent = bus;
            Setup();
        }
    };

    // A timer sign over the grinder while treasures wait, with three ways to cut the wait of the
    // head: an advertisement, a price in carried items, or free.
    struct Feature_DotPole_Timer : Feature {
        static constexpr float UPDATE_TIMER_COOLDOWN_DURATION = 1.0f;

        std::string dotPoleTitle = "OPENING...";
        engine::Ref<EntityComponent> dotPolePrefab;
        engine::Ref<ColliderTriggerProxy> collider;
        engine::Ref<engine::Transform> pos;
        std::vector<ResCount> skipPrices;

        bool isShowing = false;
        engine::Ref<StaticDotPoleTimer> currentDotPole;
        // Seconds until the timer text is written again.
        float updateTimerCooldown = 0.0f;

        void Setup() override;
        void OnActivated() override;
        void OnDeactivated() override;
        void OnTreasureEnqueued(ResItem* /*treasure*/) override { ShowDotPole(); }
        void OnLoaded(const std::deque<ResItem*>& treasures) override;
        void OnUpdate(float deltaTime) override;
        void OnTreasureDequeued(ResItem* /*removed*/, ResItem* /*next*/) override { ShowDotPole(); }
        void OnAllTreasuresDequeued(ResItem* /*removed*/) override { HideDotPole(); }

        void OnClickAds();
        void OnClickPay();
        void OnClickGet() { Skip(); }

    private:
        void OnColliderEnter(engine::Collider& other);
        void OnColliderExit(engine::Collider& other);
        void ShowDotPole();
        void HideDotPole();
        void Skip();
    };

    // Drives the queue models and the grinding animation.
    struct Feature_TreasureAnimation : Feature {
        engine::Ref<GrinderTreasureAnimatorManager> treasureAnimatorManager;

        void Setup() override;
        void OnDeactivated() override;
        void OnTreasureEnqueued(ResItem* treasure) override;
        void OnLoaded(const std::deque<ResItem*>& treasures) override;
        void OnTreasureDequeued(ResItem* /*removed*/, ResItem* /*next*/) override;
        void OnAllTreasuresDequeued(ResItem* /*removed*/) override;
    };

    // Turns the camera to the grinder while treasures wait, for a while at a time.
    struct Feature_CameraTarget : Feature {
        static constexpr float COOLDOWN_DURATION_INCREMENT = 2.0f;

        // None: the grinder itself.
        engine::Ref<engine::Transform> target;
        // Seconds before a treasure opens when the camera turns.
        float changeTiming = 4.0f;
        float transitionDurationRatio = 0.75f;

        bool canChangeToTarget = false;
        bool hasChangedToTarget = false;
        // Seconds.
        float transitionDuration = 0.0f;
        float cooldownDuration = 0.0f;
        float cooldown = 0.0f;

        void Setup() override;
        void OnDeactivated() override;
        void OnTreasureEnqueued(ResItem* /*treasure*/) override { canChangeToTarget = true; }
        void OnLoaded(const std::deque<ResItem*>& treasures) override { canChangeToTarget = !treasures.empty(); }
        void OnUpdate(float deltaTime) override;
        void OnAllTreasuresDequeued(ResItem* /*removed*/) override { canChangeToTarget = false; }
    };
};

}  // namespace game
