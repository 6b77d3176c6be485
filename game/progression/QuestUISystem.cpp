/*
 * Turns a quest's progress data into what the bar shows. ShowUI writes the icon, title and
 * progress text at once but stores the fill only as a target, which OnUpdate then approaches a
 * step per frame. When the count has reached its maximum, ShowUI also starts the completion:
 * animation, sound, an icon flight if there is a reward to fly, and a delayed event that runs the
 * reward callback. All of this works through one stored bar record, so nothing is shown before an
 * entity carrying one has been set up.
 */
#include "game/progression/QuestUISystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/QuestUIComponent.h"
#include "game/resources/ResItem.h"

namespace game {
namespace {

// Without a flying-icon player the reward still waits as long as a default flight.
constexpr float DEFAULT_FLY_DURATION = 1.0f;

// A maximum of 0 or less reads as 100%, matching the full bar that ShowUI sets in that case. The
// count form prints both numbers as they are, so 12 of 10 reads 12/10.
std::string ProgressText(const QuestUISystem::QuestUIData& data) {
    if (data.ProgressDisplay == QuestUISystem::ProgressDisplay::Percentage) {
        const double ratio = data.MaxCount > 0 ? static_cast<double>(data.CurrentCount) / data.MaxCount : 1.0;
        // Halves go to the even neighbour: 1 of 8 shows 12%.
        return std::to_string(static_cast<long long>(std::nearbyint(ratio * 100.0))) + "%";
    }
    return std::to_string(data.CurrentCount) + "/" + std::to_string(data.MaxCount);
}

}  // namespace

void QuestUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&QuestUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnShowQuestUI, engine::Bind<&QuestUISystem::ShowUI>(this));
    Assign(gameEvent->GetQuestUIFlyingIconTargetWorldPos,
           engine::Bind<&QuestUISystem::GetFlyingIconTargetWorldPos>(this));
}

void QuestUISystem::OnSetupEntity(Entity* entity) {
    QuestUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // From here on the first record keeps the bar; entities set up later are no longer looked at.
    Disconnect(gameEvent->OnSetupEntity);
    component->camera = engine::Camera::main();
    component->ResetRuntimeData();
}

void QuestUISystem::ShowUI(const QuestUIData& data) {
    if (!component) return;
    QuestUIComponent& c = *component;
    if (engine::Image* icon = c.iconImage.get()) {
        if (data.Icon) icon->sprite = data.Icon;
        icon->gameObject().SetActive(data.Icon != nullptr);
    }
    if (engine::Text* title = c.text.get()) title->text = data.Text;
    if (engine::Text* progress = c.fillText.get()) progress->text = ProgressText(data);
    // The counts are converted before the division: 3 of 4 gives 0.75, where integer division
    // would give 0.
    c.targetFillAmount =
        data.MaxCount > 0 ? static_cast<float>(data.CurrentCount) / static_cast<float>(data.MaxCount) : 1.0f;

    engine::Animator* animator = c.animator.get();
    const int state = animator ? animator->GetInteger(QuestUIComponent::Animator_State) : 0;
    if (data.CurrentCount < data.MaxCount) {
        // In Idle the bar is already showing an unfinished quest, so the beat plays and the fill
        // continues from where it stands.
        if (state == static_cast<int>(AnimationState::Idle)) {
            if (animator) animator->Play(QuestUIComponent::Animation_Beat, 1, 0.0f);
        } else {
            // The bar shows up (or follows a completed quest) and fills from empty.
            if (animator) animator->SetInteger(QuestUIComponent::Animator_State, static_cast<int>(AnimationState::Idle));
            if (engine::Image* fill = c.fillImage.get()) fill->fillAmount = 0.0f;
        }
        return;
    }

    // A quest may already be complete when the bar is still hidden. The completed clip is then
    // started directly instead of waiting for the state parameter set below.
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(QuestUIComponent::Animation_Hidden_Name))
        animator->Play(QuestUIComponent::Animation_Completed, 0, 0.0f);
    if (animator) animator->SetInteger(QuestUIComponent::Animator_State, static_cast<int>(AnimationState::Completed));
    gameEvent->OnPlaySFXComplete();
    FlyingIconAnimator* flyer = c.flyingIconAnimator.get();
    // Only the flight depends on these conditions. The delayed event below is queued either way,
    // so a quest without a reward item or a flyer still reaches its callback.
    if (data.Reward.count > 0 && data.Reward.item && flyer) {
        engine::RectTransform* target =
            gameEvent->GetResCountFlyingIconTargetPos ? gameEvent->GetResCountFlyingIconTargetPos() : nullptr;
        engine::Vector2 from;
        if (engine::Image* fill = c.fillImage.get()) {
            const engine::Vector3 p = fill->transform().position();
            from = engine::Vector2(p.x, p.y);
        }
        // The cap limits the icons on screen, not the reward: the amount credited is up to the
        // callback.
        flyer->Play(std::min(data.Reward.count, FlyingIconAnimator::MAX_COUNT), data.Reward.item->Icon(), from,
                    target);
    }
    // Not cancelled by a later show: every completion is credited once.
    GameEvent* bus = gameEvent;
    // The callback is copied into the event because data is only a reference and may be gone when
    // the delay ends.
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(
        flyer ? flyer->Duration() : DEFAULT_FLY_DURATION, [bus, apply = data.OnApplyReward] {
            if (apply) apply();
            bus->OnPlaySFXGetMoney();
        }));
}

void QuestUISystem::OnUpdate(float deltaTime) {
    if (!component) return;
    engine::Image* fill = component->fillImage.get();
    if (!fill) return;
    const float step = component->fillSpeed * deltaTime;
    const float current = fill->fillAmount;
    const float target = component->targetFillAmount;
    // Snapping within one step stops the fill from swinging around its target. With speed 1 and
    // frames of 0.1 s, going from 0.5 to 0.75 passes 0.6 and 0.7, then lands on 0.75.
    if (std::abs(target - current) <= step)
        fill->fillAmount = target;
    else
        fill->fillAmount = current + (target > current ? step : -step);
}

engine::Vector3 QuestUISystem::GetFlyingIconTargetWorldPos() {
    if (!component) return {};
    QuestUIComponent& c = *component;
    const float now = engine::Time::fixedTime();
    // The flag is needed besides the time: the stored time starts at 0, so an early call would
    // otherwise take the initial zero vector for a fresh result.
    if (c.hasCalculatedFlyingIconWorldPos &&
        now - c.lastTimeCalculatedFlyingIconWorldPos <= FLYING_ICON_WORLD_POS_INTERVAL)
        return c.cachedFlyingIconWorldPos;
    engine::Camera* camera = c.camera.get();
    engine::Image* fill = c.fillImage.get();
    // Without a camera or fill image the last known point is returned and the time is left alone,
    // so the next call tries again.
    if (!camera || !fill) return c.cachedFlyingIconWorldPos;
    const engine::Vector3 screen = fill->transform().position();
    // The fill's x and y serve as screen coordinates, while z is the wanted distance from the
    // camera: a near plane of 0.3 gives 10.3.
    c.cachedFlyingIconWorldPos = camera->ScreenToWorldPoint(
        engine::Vector3(screen.x, screen.y, camera->nearClipPlane + FLYING_ICON_DEPTH_BEYOND_NEAR_CLIP));
    c.lastTimeCalculatedFlyingIconWorldPos = now;
    c.hasCalculatedFlyingIconWorldPos = true;
    return c.cachedFlyingIconWorldPos;
}

}  // namespace game
