#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/resources/ResCount.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;
class EntityComponent;
class StaticDotPoleConversion;
struct GameEvent;
struct PlayerInputComponent;
struct ResConverterComponent;

// The pluggable behaviours of a converter.
struct ResConverterFeatures {
    struct Feature {
        virtual ~Feature() = default;

        // Given by the converter system before Setup.
        ResConverterComponent* resConverter = nullptr;
        GameEvent* gameEvent = nullptr;

        virtual void OnResetRuntimeData() {}
        virtual void Setup() {}
        virtual void OnActivate() {}
        virtual void OnDeactivate() {}
        // The payment point's calls: a collector starts paying, a payment is taken (or a loose
        // item swallowed), its models have arrived, the collector leaves.
        virtual void OnStartTransaction() {}
        virtual void OnStartPaying(const std::vector<ResCount>& /*paid*/) {}
        virtual void OnStartConverting(const std::vector<ResCount>& /*paid*/) {}
        virtual void OnStopTransaction() {}
        // The queue as loaded, joined per item. A resumed queue counts as converting, so kinds
        // that react to the start of a conversion do so after a load too unless they override this.
        virtual void OnStartConvertingAfterLoad(const std::vector<ResCount>& unconverted) {
            OnStartConverting(unconverted);
        }
        // Seconds.
        virtual void OnUpdate(float /*deltaTime*/) {}
        virtual void OnConverted() {}
        // After a conversion that left the queue empty.
        virtual void OnConvertedAll() {}
    };

    // The conversion sign of a converter: shown over `pos` while the player stands in `collider`
    // or pays, with the input icon, the progress of the running conversion and the counts waiting
    // on either side. Kinds derived from it show other poles.
    struct Feature_DotPole : Feature {
        bool initiallyShow = false;
        // Whether the pole may show; kinds that show a pole hide it at once when this clears.
        bool canShow = true;
        engine::Ref<EntityComponent> dotPolePrefab;
        engine::Ref<ColliderTriggerProxy> collider;
        engine::Ref<engine::Transform> pos;
        // When none, the converter's overrides are taken at Setup.
        engine::Sprite* fromItemIconOverride = nullptr;
        engine::Sprite* toItemIconOverride = nullptr;

        StaticDotPoleConversion* currentDotPole = nullptr;
        PlayerInputComponent* currentPlayer = nullptr;
        int lastConversionRatePercentage = 0;

        virtual void SetCanShow(bool value);

        void Setup() override;
        void OnActivate() override;
        void OnDeactivate() override;
        void OnStartTransaction() override { ShowDotPole(); }
        void OnUpdate(float /*deltaTime*/) override { UpdateDotPole(); }

    private:
        void ShowDotPole();
        void HideDotPole();
        void UpdateDotPole();
        engine::Sprite* FromIcon() const;
    };

    // Produces without input while its converter is active.
    struct Feature_Estate_Producer : Feature {
        int produceCount = 1;
        // Seconds.
        float produceInterval = 5.0f;

        // The running countdown is not reset.
        void Override(int count, float interval) {
            produceCount = count;
            produceInterval = interval;
        }
    };
};

}  // namespace game
