#pragma once
#include <vector>

#include "game/resources/ResCount.h"

namespace game {

struct GameEvent;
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
        // The queue as loaded, joined per item.
        virtual void OnStartConvertingAfterLoad(const std::vector<ResCount>& /*unconverted*/) {}
        // Seconds.
        virtual void OnUpdate(float /*deltaTime*/) {}
        virtual void OnConverted() {}
        // After a conversion that left the queue empty.
        virtual void OnConvertedAll() {}
    };

    // The price pole of a converter; kinds derived from it show other poles.
    struct Feature_DotPole : Feature {
        // Whether the pole may show; kinds that show a pole hide it at once when this clears.
        bool canShow = true;

        virtual void SetCanShow(bool value) { canShow = value; }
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
