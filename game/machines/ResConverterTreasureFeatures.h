#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/machines/TimerSignBinder.h"
#include "game/resources/ResCount.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GrinderTreasureAnimatorManager;
class ResItem;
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

    // The timer sign over the grinder while treasures wait: it cuts the wait of the head.
    struct Feature_DotPole_Timer : Feature, TimerSignBinder {
        void Setup() override { SetupSign(); }
        void OnActivated() override { SetSignColliderEnabled(true); }
        void OnDeactivated() override;
        void OnTreasureEnqueued(ResItem* /*treasure*/) override { ShowSign(); }
        void OnLoaded(const std::deque<ResItem*>& treasures) override;
        void OnUpdate(float deltaTime) override { UpdateSign(deltaTime); }
        void OnTreasureDequeued(ResItem* /*removed*/, ResItem* /*next*/) override { ShowSign(); }
        void OnAllTreasuresDequeued(ResItem* /*removed*/) override { HideSign(); }

    private:
        GameEvent* SignBus() const override { return gameEvent; }
        bool IsMachineActive() const override;
        bool HasWaiting() const override;
        float SecondsLeft() const override;
        // The head opens a tenth of a second later; whatever waits behind it then takes a full
        // period.
        void CutWait() override;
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
