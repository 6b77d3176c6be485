#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/FormulaInt.h"
#include "game/common/RuntimeCallback.h"
#include "game/common/SceneEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResDropTransferAnimation.h"
#include "game/resources/Slotter.h"

namespace game {

class ResItem;
struct ResCollectorComponent;
struct ResDotPoleComponent;

// A pay point of a building or machine: a ground circle with a near trigger that takes the
// player's carried items price by price and a far trigger that shows the price sign.
struct BuildingTransactorComponent : IComponent {
    // Each axis of a flight's landing point is offset by up to this much either way.
    static constexpr float END_POS_RANDOM_RANGE = 0.75f;
    // Seconds; the floor of the interval between payments.
    static constexpr float MIN_COOLDOWN_BETWEEN_DURATION = 0.0001f;

    struct Price {
        static constexpr bool zxRegisteredStruct = true;
        static constexpr float MIN_SUM_MULTIPLIER = 0.00001f;

        ResItem* item = nullptr;
        // The base amount, before keyed multipliers.
        int count = 0;
        bool useFormula = true;
        int paidCount = 0;
        FormulaInt_Multiplier priceFormula{0, MIN_SUM_MULTIPLIER};

        ResItem* Item() const { return item; }
        int Count() const { return useFormula ? priceFormula.CurrentValue() : count; }
        bool IsPaid() const { return paidCount >= Count(); }
        // A fresh formula on `count`: multipliers of an earlier life are gone.
        void Setup() { priceFormula = FormulaInt_Multiplier(count, MIN_SUM_MULTIPLIER); }
    };

    bool isSaveable = false;
    // Save key; required for saving.
    std::string id;
    // Restore the saved state at the start of the game instead of at set-up.
    bool isLoadOnStartGame = false;
    bool isInitiallyDetectable = true;
    bool isInitiallyShowDotPole = false;
    // Paid in list order.
    std::vector<Price> prices;
    // After every payment.
    SceneEvent onPartlyPaidEditorEvent;
    // On completion and when a paid state is restored.
    SceneEvent onAllPaidEditorEvent;
    engine::Ref<ColliderTriggerProxy> collectorNearCollider;
    engine::Ref<ColliderTriggerProxy> collectorFarCollider;
    // Its object is shown while the pay point is payable.
    engine::Ref<engine::SpriteRenderer> circle;
    engine::Ref<engine::Transform> endPos;
    // When set, the carried models leave the player into this layout.
    engine::Ref<Slotter> slotter;
    std::string resDotPoleTitle;
    // Without it no sign is shown.
    engine::Ref<engine::Transform> resDotPolePos;
    // The default sign is used when empty.
    engine::Ref<EntityComponent> resDotPolePrefab;
    // Seconds of a transferred model's flight; 0 or less flies no model.
    float transferDuration = 0.66f;
    // Seconds between payments at the start of a stay.
    float transferCooldownBetweenDuration = 0.1f;
    // Seconds by which each payment of a stay shortens the next interval.
    float transferAccelerator = 0.001f;
    // Units per payment once the interval is at its floor; -1 is replaced at set-up.
    int maxDesiredPayItemCount = -1;
    // Factor on the interval while the player, entering, is still steering.
    float slowdownCooldownMultiplier = 10.0f;
    engine::AnimationCurve transferPosCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve transferPosCurveExtraY = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve transferScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);
    // Seconds.
    float delayCompleteVFX = 0.35f;
    // From the sign position.
    engine::Vector3 completeVFXPosOffset{0.0f, 1.22f, 0.0f};
    engine::Ref<EntityComponent> completedVFXPrefab;

    bool isDetectable = false;
    bool isTransacting = false;
    // From completion, or from a restored paid state, until a reset. Loaded in the set-up step, so
    // companion records may read it after set-up.
    bool isAllPaid = false;
    ResCollectorComponent* currentCollector = nullptr;
    float slowdownCooldownDuration = 0.0f;
    // Seconds: the base interval of the current stay.
    float currentTransferCooldownBetweenDuration = 0.0f;
    // Seconds left until the next payment.
    float transferCooldownBetween = 0.0f;
    int currentPayCount = 0;
    int currentDesiredPayItemCount = 1;
    std::vector<ResDropTransferAnimation::ParabolaAnimation> transferAnimations;
    ResDotPoleComponent* resDotPole = nullptr;
    RuntimeCallback<void()> OnAllPaid;
    RuntimeCallback<void()> OnPartlyPaid;
    RuntimeCallback<void()> OnPaidCountDecreased;
    RuntimeCallback<void()> OnReset;
    // The handler on the player input's OnStopped while he stands in the near trigger.
    engine::DelegateToken handlePlayerStopInput{};

    // True when every price is paid by its current count; true without prices.
    bool AreAllPricesPaid() const;
    // Paid as saved or completed, or every price paid by its count.
    bool IsAllPaid() const { return isAllPaid || AreAllPricesPaid(); }
    // Sum of the paid counts over the sum of the counts.
    float GetPaidRatio() const;
    // 10 without prices; else the largest count / 60, truncated, at least 2.
    int GetMaxDesiredPayItemCount() const;
    void ResetRuntimeData();
};

class BuildingTransactorComponentGroup
    : public ComponentGroup1<BuildingTransactorComponentGroup, BuildingTransactorComponent> {};

}  // namespace game
