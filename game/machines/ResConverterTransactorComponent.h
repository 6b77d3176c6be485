#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/common/KeyInt.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResCount.h"
#include "game/resources/ResDropTransferAnimation.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class AnimationCurves_Transfer;
class ColliderTriggerProxy;
struct PlayerInputComponent;
struct ResCollectorComponent;

// The payment point of a machine: takes payments from the player standing in its trigger and
// swallows loose items falling into its automatic trigger. What a payment is, and what becomes
// of it, is left to the machine through the hooks below.
struct ResConverterTransactorComponent : IComponent {
    // Payment ticks per extra payment in one tick.
    static constexpr int INCREASE_MULTI_PAY_COUNT_THRESHOLD = 10;
    // Seconds.
    static constexpr float POP_UP_PANEL_COOLDOWN = 2.0f;
    static constexpr const char* LOW_TEXT = "LOW";
    static constexpr engine::Color COLOR_LOW_COUNT{1.0f, 1.0f, 0.25f, 1.0f};

    engine::Ref<ColliderTriggerProxy> transactionCollider;
    engine::Ref<ColliderTriggerProxy> autoCollectorCollider;
    // Required: without it the transactor never pays and never collects.
    AnimationCurves_Transfer* transferCurves = nullptr;
    // Where paid models fly to; the entity itself when empty.
    engine::Ref<engine::Transform> endPos;
    // Each flight ends within plus or minus this of endPos, per axis.
    engine::Vector3 endPosRandomRange{0.75f, 0.75f, 0.75f};
    bool canShowLowResPopUpPanel = true;

    std::string resConverterID;
    bool isTransacting = false;
    ResCollectorComponent* currentTransactingCollector = nullptr;
    // Seconds, by key.
    KeyedContributions<float> transferCooldownDurationIncrements;
    // Seconds.
    float currentTransferCooldownDuration = 0.1f;
    // Seconds left until the next payment tick.
    float transferCooldown = 0;
    bool isSlowedDownTransfer = false;
    int currentConsevutivePayCount = 0;
    int currentMultiPayCount = 0;
    KeyedContributions<float> colliderScaleIncrements;
    engine::Vector3 colliderInitialScale = engine::Vector3::one();
    // Held by pointer: a flight's finish action may start new flights while the list is being
    // stepped. Every set-up starts an empty list.
    std::vector<std::shared_ptr<ResDropTransferAnimation::ParabolaAnimation>> transferAnimations;
    // Engine time in seconds of the last payment or "LOW" pop-up.
    float lastSpawnedPopUpPanelTime = 0;
    // The handler added to the paying player's OnStopped, and the record it was added to.
    engine::DelegateToken handlePlayerStopInput{};
    PlayerInputComponent* handlePlayerStopInputOwner = nullptr;
    RuntimeCallback<bool()> IsConverterActive;
    RuntimeCallback<void()> OnStopTransaction;
    RuntimeCallback<void()> OnStartTransaction;
    // A payment whose models have arrived.
    RuntimeCallback<void(const std::vector<ResCount>&)> OnTransferAnimationDone;
    // Takes one payment from currentTransactingCollector into the list; false when none could be made.
    RuntimeCallback<bool(std::vector<ResCount>&)> OnTryPay;
    RuntimeCallback<bool(const std::vector<ResCount>&)> DoesAcceptAsPayment;
    RuntimeCallback<void(const std::vector<ResCount>&)> OnAutoCollect;
    RuntimeCallback<engine::Sprite*()> GetFromItemIcon;
};

class ResConverterTransactorComponentGroup
    : public ComponentGroup1<ResConverterTransactorComponentGroup, ResConverterTransactorComponent> {};

}  // namespace game
