#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/common/SceneEvent.h"
#include "game/machines/TimerSignBinder.h"
#include "game/progression/UpgradeScreenUIComponent.h"
#include "game/resources/ResCount.h"

namespace engine {
class Animator;
class Collider;
class Renderer;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;
class EntityComponent;
class FactoryMachineAnimator;
class Machine;
class ResItem;
class ResMeta;
class StaticDotPoleConversion;
class TravelPos;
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

        virtual void Setup() {}
        virtual void OnResetRuntimeData() {}
        virtual void OnActivate() {}
        virtual void OnDeactivate() {}
        // The payment point's calls: a collector starts paying, a payment is taken (or a loose
        // item swallowed), its models have arrived, the collector leaves.
        virtual void OnStartTransaction() {}
        virtual void OnStartPaying(const std::vector<ResCount>& /*paid*/) {}
        virtual void OnStartConverting(const std::vector<ResCount>& /*paid*/) {}
        // The queue as loaded, joined per item. A resumed queue counts as converting, so kinds
        // that react to the start of a conversion do so after a load too unless they override this.
        virtual void OnStartConvertingAfterLoad(const std::vector<ResCount>& unconverted) {
            OnStartConverting(unconverted);
        }
        virtual void OnStopTransaction() {}
        // Seconds.
        virtual void OnUpdate(float /*deltaTime*/) {}
        virtual void OnConverted() {}
        // After a conversion that left the queue empty.
        virtual void OnConvertedAll() {}
        virtual void OnCurrentConvertDurationChanged() {}

        // The converter system sets both fields and calls Setup itself.
        void Initialize(ResConverterComponent* component, GameEvent* bus) {
            resConverter = component;
            gameEvent = bus;
            Setup();
        }
    };

    // The conversion sign of a converter: shown over `pos` while the player stands in `collider`
    // or pays, with the input icon, the progress of the running conversion and the counts waiting
    // on either side.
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

    // The timer sign over a converting machine: it cuts the wait of the head of the queue.
    struct Feature_DotPole_Timer : Feature, TimerSignBinder {
        void Setup() override { SetupSign(); }
        void OnActivate() override { SetSignColliderEnabled(true); }
        void OnDeactivate() override;
        void OnStartConverting(const std::vector<ResCount>& /*paid*/) override { ShowDotPole(); }
        void OnUpdate(float deltaTime) override { UpdateSign(deltaTime); }

    private:
        void ShowDotPole();
        GameEvent* SignBus() const override { return gameEvent; }
        bool IsMachineActive() const override;
        bool HasWaiting() const override;
        float SecondsLeft() const override;
        // The head is converted about a second later.
        void CutWait() override;
    };

    // Produces without input while its converter is active.
    struct Feature_Estate_Producer : Feature {
        int produceCount = 1;
        // Seconds.
        float produceInterval = 5.0f;
        engine::Ref<engine::Animator> animator;
        // Customers walking about the estate while it runs.
        std::vector<engine::Ref<TravelPos>> customerTravels;

        // Seconds until the next production.
        float produceCooldown = 0.0f;

        // The running countdown is not reset.
        void Override(int count, float interval) {
            produceCount = count;
            produceInterval = interval;
        }

        void Setup() override;
        void OnActivate() override;
        void OnDeactivate() override;
        void OnUpdate(float deltaTime) override;
        void OnConvertedAll() override;
    };

    // Raises the map group's progress by the progress meta of what a payment brought.
    struct Feature_IncreaseProgress : Feature {
        const ResMeta* targetResMeta = nullptr;

        void OnStartConverting(const std::vector<ResCount>& paid) override;
        // A resumed queue was counted when it was paid.
        void OnStartConvertingAfterLoad(const std::vector<ResCount>& /*unconverted*/) override {}
    };

    // Drives the machine's scene scripts: its working animation and the number still needed.
    struct Feature_Machine : Feature {
        static constexpr float UPDATE_NUMBER_SETTER_INTERVAL = 0.5f;

        engine::Ref<Machine> machine;
        engine::Ref<FactoryMachineAnimator> animator;

        // Seconds.
        float updateNumberSetterCooldown = 0.0f;
        // Units of one whole batch.
        int fromResCount = 0;

        void Setup() override;
        void OnStartConverting(const std::vector<ResCount>& paid) override;
        void OnUpdate(float deltaTime) override;
        void OnConverted() override;
        void OnConvertedAll() override;
    };

    // Fills a material property with the progress of the running conversion, 0 to 1.
    struct Feature_RendererFill : Feature {
        engine::Ref<engine::Renderer> renderer;
        std::string fillPropertyName = "_Fill";

        engine::MaterialPropertyBlock propertyBlock;
        int fillPropertyNameId = 0;

        void Setup() override;
        void OnUpdate(float deltaTime) override;
    };

    // Shows a paid treasure's model in the machine, then an opening animation near the end of
    // its conversion.
    struct Feature_TreasureAnimation : Feature {
        enum class State { None = 0, Showing = 1, Idling = 2, Hiding = 3 };

        engine::Ref<engine::Animator> treasureAnimator;
        engine::Ref<engine::Transform> treasureParent;
        // Seconds.
        float showAnimationTiming = 1.0f;
        float hideAnimationTiming = 1.0f;
        float deactivationDelay = 3.0f;
        // The first of these that a payment holds is shown.
        std::vector<ResItem*> targetItems;

        State state = State::None;
        float elapsedTime = 0.0f;

        void Setup() override;
        void OnStartPaying(const std::vector<ResCount>& paid) override { ShowTreasure(paid); }
        void OnStartConvertingAfterLoad(const std::vector<ResCount>& unconverted) override {
            ShowTreasure(unconverted);
        }
        void OnUpdate(float deltaTime) override;

    private:
        void ShowTreasure(const std::vector<ResCount>& list);
        void ClearTreasures();
    };

    // Editor-bound event lists, one per hook of the same name.
    struct Feature_EditorEvents : Feature {
        SceneEvent onResetRuntimeData;
        SceneEvent onStartTransaction;
        SceneEvent onStartPaying;
        SceneEvent onStartConverting;
        SceneEvent onStartConvertingAfterLoad;
        SceneEvent onConverted;
        SceneEvent onConvertedAll;

        void OnResetRuntimeData() override { onResetRuntimeData.Invoke(); }
        void OnStartTransaction() override { onStartTransaction.Invoke(); }
        void OnStartPaying(const std::vector<ResCount>& /*paid*/) override { onStartPaying.Invoke(); }
        void OnStartConverting(const std::vector<ResCount>& /*paid*/) override { onStartConverting.Invoke(); }
        void OnStartConvertingAfterLoad(const std::vector<ResCount>& /*unconverted*/) override {
            onStartConvertingAfterLoad.Invoke();
        }
        void OnConverted() override { onConverted.Invoke(); }
        void OnConvertedAll() override { onConvertedAll.Invoke(); }
    };

    // Opens a machine's upgrade screen while the player stands in its trigger.
    struct Feature_UpgradeScreenUIShower : Feature {
        // Seconds between a hide and the next show.
        static constexpr float SHOW_COOLDOWN = 1.0f;

        engine::Ref<ColliderTriggerProxy> collider;
        UpgradeScreenUIComponent::UpgradeScreenUIID upgradeScreenUIID = UpgradeScreenUIComponent::UpgradeScreenUIID::Zarvex;

        PlayerInputComponent* currentPlayer = nullptr;
        // Seconds since start; far in the past until the first hide.
        float lastShowedTime = -1e9f;

        void Setup() override;
        void OnActivate() override;
        void OnDeactivate() override;

    private:
        void OnColliderEnter(engine::Collider& other);
        void OnColliderExit(engine::Collider& other);
        void Hide();
    };
};

}  // namespace game
