#include "game/machines/ResConverterTreasureFeatures.h"

#include <charconv>
#include <string>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/GrinderTreasureAnimator.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResItem.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

using Timer = ResConverterTreasureFeatures::Feature_DotPole_Timer;
using TreasureAnimation = ResConverterTreasureFeatures::Feature_TreasureAnimation;
using CameraTarget = ResConverterTreasureFeatures::Feature_CameraTarget;

namespace {

bool IsPlayer(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    PlayerInputComponent* input = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(other, holder) && holder->owner()->TryGetComponent(input);
}

void SetColliderEnabled(const engine::Ref<ColliderTriggerProxy>& proxy, bool enabled) {
    if (proxy)
        if (engine::Collider* col = proxy->Collider()) col->set_enabled(enabled);
}

engine::GameObject* ModelOf(const ResItem* treasure) {
    EntityComponent* model = treasure ? treasure->DisplayModel() : nullptr;
    return model ? &model->gameObject() : nullptr;
}

}  // namespace

void Timer::Setup() {
    isShowing = false;
    currentDotPole.reset();
    updateTimerCooldown = 0.0f;
    ColliderTriggerProxy* proxy = collider.get();
    if (!proxy || !dotPolePrefab) return;
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent += [this](engine::Collider& other) { OnColliderEnter(other); };
    proxy->OnTriggerExitEvent += [this](engine::Collider& other) { OnColliderExit(other); };
}

void Timer::OnColliderEnter(engine::Collider& other) {
    if (isShowing || !resConverterTreasure->isActive || resConverterTreasure->unconvertedTreasures.empty() ||
        !IsPlayer(other))
        return;
    ShowDotPole();
}

void Timer::OnColliderExit(engine::Collider& other) {
    if (isShowing && IsPlayer(other)) HideDotPole();
}

void Timer::OnActivated() { SetColliderEnabled(collider, true); }

void Timer::OnDeactivated() {
    HideDotPole();
    SetColliderEnabled(collider, false);
}

void Timer::OnLoaded(const std::deque<ResItem*>& treasures) {
    if (treasures.empty())
        HideDotPole();
    else
        ShowDotPole();
}

void Timer::ShowDotPole() {
    if (isShowing || !resConverterTreasure->isActive || currentDotPole || !gameEvent->OnSpawnStaticDotPole) return;
    isShowing = true;
    StaticDotPoleComponent* sign =
        gameEvent->OnSpawnStaticDotPole(StaticDotPoleData(pos.get(), nullptr, dotPoleTitle, dotPolePrefab.get()));
    Entity* entity = sign ? sign->owner() : nullptr;
    StaticDotPoleTimer* view =
        entity && entity->sceneObject ? entity->sceneObject->GetComponent<StaticDotPoleTimer>() : nullptr;
    // A sign without a timer view stays as it is: no button works and this plug-in keeps its
    // showing state, so it neither hides that sign nor shows another.
    if (!view) return;
    currentDotPole = view;
    if (engine::Button* ads = view->AdsButton()) {
        ads->onClick.RemoveAllListeners();
        ads->onClick.AddListener([this] { OnClickAds(); });
    }
    if (engine::Button* pay = view->PayButton()) {
        pay->onClick.RemoveAllListeners();
        pay->onClick.AddListener([this] { OnClickPay(); });
    }
    if (engine::Button* get = view->GetButton()) {
        get->onClick.RemoveAllListeners();
        get->onClick.AddListener([this] { OnClickGet(); });
    }
    // Decided once per show, not refreshed while the sign stays up.
    ResCollectorComponent* collector = gameEvent->GetPlayerResCollector ? gameEvent->GetPlayerResCollector() : nullptr;
    const bool canPay = collector && gameEvent->DoesCollectorHaveItems(collector, skipPrices);
    if (engine::Text* text = view->PayButtonText()) {
        text->text = ResCountUtility::ToJoinedString(skipPrices);
        text->color = canPay ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
    }
    if (engine::Button* pay = view->PayButton()) pay->interactable = canPay;
}

void Timer::HideDotPole() {
    StaticDotPoleComponent* sign = nullptr;
    if (!isShowing || !currentDotPole || !currentDotPole->TryGetStaticDotPoleComponent(sign)) return;
    isShowing = false;
    if (gameEvent->OnRemoveStaticDotPole) gameEvent->OnRemoveStaticDotPole(sign);
    currentDotPole.reset();
}

void Timer::OnUpdate(float deltaTime) {
    StaticDotPoleTimer* view = currentDotPole.get();
    if (!resConverterTreasure->isActive || !view || !isShowing) return;
    updateTimerCooldown -= deltaTime;
    if (updateTimerCooldown >= 0.0f) return;
    updateTimerCooldown = UPDATE_TIMER_COOLDOWN_DURATION;
    if (engine::Text* text = view->TimerText())
        text->text = corvash::MathUtility::SecondsToTimeString(resConverterTreasure->convertCooldown);
}

void Timer::OnClickAds() {
    // Both reports carry the time left at the click.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), resConverterTreasure->convertCooldown);
    const std::string remaining(buffer, written.ptr);
    gameEvent->OnByteBrew_Event_Reward("Treasure_Skip", remaining);
    gameEvent->OnMax_ShowRewardedAds([this, remaining] {
        Skip();
        gameEvent->OnByteBrew_Event_RewardReceived("Treasure_Skip", remaining);
    });
}

void Timer::OnClickPay() {
    ResCollectorComponent* collector = gameEvent->GetPlayerResCollector ? gameEvent->GetPlayerResCollector() : nullptr;
    if (!collector || !gameEvent->DoesCollectorHaveItems(collector, skipPrices)) return;
    gameEvent->OnDecreaseCollectorItems(collector, skipPrices);
    Skip();
}

// The head opens a tenth of a second later; whatever waits behind it then takes a full period.
void Timer::Skip() {
    resConverterTreasure->convertCooldown = 0.1f;
    HideDotPole();
}

void TreasureAnimation::Setup() {
    GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get();
    if (!manager) return;
    ResConverterTreasureComponent* grinder = resConverterTreasure;
    manager->getConvertCooldown = [grinder] { return grinder->convertCooldown; };
}

void TreasureAnimation::OnDeactivated() {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->ResetAll();
}

void TreasureAnimation::OnTreasureEnqueued(ResItem* treasure) {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->AddToQueue(ModelOf(treasure));
}

void TreasureAnimation::OnLoaded(const std::deque<ResItem*>& treasures) {
    GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get();
    if (!manager) return;
    for (const ResItem* treasure : treasures) manager->AddToQueue(ModelOf(treasure));
}

void TreasureAnimation::OnTreasureDequeued(ResItem*, ResItem*) {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->MoveQueuedToGrinding();
}

void TreasureAnimation::OnAllTreasuresDequeued(ResItem*) {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->ResetAll();
}

void CameraTarget::Setup() {
    if (!target && resConverterTreasure->owner()) target = resConverterTreasure->owner()->transform;
    canChangeToTarget = false;
    hasChangedToTarget = false;
    transitionDuration = changeTiming * transitionDurationRatio;
    cooldownDuration = transitionDuration + COOLDOWN_DURATION_INCREMENT;
    // No turn within this long of the grinder's set-up.
    cooldown = cooldownDuration / 2.0f;
}

void CameraTarget::OnDeactivated() {
    if (hasChangedToTarget) {
        gameEvent->OnChangeCameraTargetToPlayer();
        hasChangedToTarget = false;
    }
    canChangeToTarget = false;
    cooldown = 0.0f;
}

void CameraTarget::OnUpdate(float deltaTime) {
    if (cooldown > 0.0f) {
        cooldown -= deltaTime;
        if (cooldown <= 0.0f && hasChangedToTarget) {
            gameEvent->OnChangeCameraTargetToPlayer();
            hasChangedToTarget = false;
        }
        return;
    }
    if (canChangeToTarget && target && resConverterTreasure->convertCooldown < changeTiming && !hasChangedToTarget) {
        gameEvent->OnChangeCameraTarget(target.get(), transitionDuration);
        hasChangedToTarget = true;
        cooldown = cooldownDuration;
    }
}

ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature, "ResConverterTreasureFeatures.Feature", ZX_NO_BASES);
ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature_DotPole_Timer, "ResConverterTreasureFeatures.Feature_DotPole_Timer",
               ZX_BASES(ResConverterTreasureFeatures::Feature), dotPoleTitle, dotPolePrefab, collider, pos, skipPrices);
ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature_TreasureAnimation,
               "ResConverterTreasureFeatures.Feature_TreasureAnimation", ZX_BASES(ResConverterTreasureFeatures::Feature),
               treasureAnimatorManager);
ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature_CameraTarget, "ResConverterTreasureFeatures.Feature_CameraTarget",
               ZX_BASES(ResConverterTreasureFeatures::Feature), target, changeTiming, transitionDurationRatio);
ZX_NON_NEGATIVE(ResConverterTreasureFeatures::Feature_CameraTarget, changeTiming, transitionDurationRatio);

}  // namespace game
