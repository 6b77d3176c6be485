/*
 * Gives a converter its visible and interactive side: progress signs, machine and treasure
 * animations, a material fill, customer travels, an upgrade screen and timed bulk conversion. The
 * features read shared state through resConverter, mainly isActive and the cooldown and pending
 * items of fromProcessor, and pass requests to the rest of the game through gameEvent. Setup
 * resets run-time state and binds trigger handlers, so it has to come before the other hooks.
 * Activation and deactivation then switch colliders and visuals, updates poll the processor, and
 * the conversion hooks start one-off reactions. The processor may be null, so it is tested before
 * use.
 */
#include "game/machines/ResConverterFeatures.h"

#include <cmath>
#include <string>

#include "corvash/MathUtility.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/FactoryMachineAnimator.h"
#include "game/machines/Machine.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResItem.h"
#include "game/world/maps/TravelPos.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

using DotPole = ResConverterFeatures::Feature_DotPole;
using Timer = ResConverterFeatures::Feature_DotPole_Timer;
using Estate = ResConverterFeatures::Feature_Estate_Producer;
using Progress = ResConverterFeatures::Feature_IncreaseProgress;
using MachineFeature = ResConverterFeatures::Feature_Machine;
using RendererFill = ResConverterFeatures::Feature_RendererFill;
using TreasureAnimation = ResConverterFeatures::Feature_TreasureAnimation;

namespace {

// Goes from the collider to the entity component behind it, then to that owner's input component.
// Null at either step means "not a player", which is how the trigger handlers ignore everything
// else.
PlayerInputComponent* PlayerInputOf(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    PlayerInputComponent* input = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    return holder->owner()->TryGetComponent(input) ? input : nullptr;
}

void SetImage(engine::Image* image, engine::Sprite* sprite) {
    if (!image) return;
    image->sprite = sprite;
    // Enabling follows the sprite, so an image hidden for lack of an icon comes back once one is
    // set.
    image->set_enabled(sprite != nullptr);
}

// A count of zero or less gives blank text, not "0".
void SetCountText(engine::Text* text, int count) {
    if (text) text->text = count > 0 ? std::to_string(count) : std::string();
}

// Share of the running conversion done, 0 to 1.
float ConversionDone(const ResConverterFromProcessor::FromProcessor& from) {
    // With a duration of 4 and 1 still to go this gives 1 - 1/4 = 0.75. A duration of zero counts
    // as finished, which also avoids dividing by zero.
    return from.ProduceDuration > 0.0f ? 1.0f - from.ProduceCooldown / from.ProduceDuration : 1.0f;
}

// Hashed once at start-up, so the calls below pass a number instead of a string. boo_converting
// and boo_show are bool parameters, while spit is a state that is played directly.
const int ANIM_CONVERTING = engine::Animator::StringToHash("boo_converting");
const int ANIM_SPIT = engine::Animator::StringToHash("spit");
const int ANIM_SHOW = engine::Animator::StringToHash("boo_show");

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) engine::Destroy(*child);
}

}  // namespace

// Switching off removes a visible sign at once. Switching on merely permits one: it appears at the
// next ShowDotPole call.
void DotPole::SetCanShow(bool value) {
    canShow = value;
    if (!value) HideDotPole();
}

void DotPole::Setup() {
    // The feature's own icon wins, then the converter's override. If both are null, the icon of
    // the first item is used when the sign is drawn.
    if (!fromItemIconOverride) fromItemIconOverride = resConverter->fromItemIconOverride;
    if (!toItemIconOverride) toItemIconOverride = resConverter->toItemIconOverride;
    currentDotPole = nullptr;
    currentPlayer = nullptr;
    lastConversionRatePercentage = 0;
    ColliderTriggerProxy* proxy = collider.get();
    if (!proxy || !dotPolePrefab) return;
    // Setup can run again on the same proxy, and without this the handlers would pile up and fire
    // twice. It also drops handlers bound by others, so a proxy should serve one feature. The
    // lambdas capture this, so the feature must stay at its address while the proxy can still
    // fire.
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent += [this](engine::Collider& other) {
        if (!resConverter->isActive) return;
        PlayerInputComponent* input = PlayerInputOf(other);
        if (!input) return;
        currentPlayer = input;
        ShowDotPole();
    };
    proxy->OnTriggerExitEvent += [this](engine::Collider& other) {
        PlayerInputComponent* input = PlayerInputOf(other);
        // The sign follows the latest player to enter. If A enters and then B, A's exit is ignored
        // and the sign stays until B leaves.
        if (!input || input != currentPlayer) return;
        currentPlayer = nullptr;
        HideDotPole();
    };
}

void DotPole::OnActivate() {
    if (collider)
        if (engine::Collider* col = collider->Collider()) col->set_enabled(true);
    // ShowDotPole tests isActive, so the converter must set that flag before it calls this hook,
    // or the initial sign does not appear.
    if (initiallyShow) ShowDotPole();
}

void DotPole::OnDeactivate() {
    HideDotPole();
    if (collider)
        if (engine::Collider* col = collider->Collider()) col->set_enabled(false);
}

// Null here means that no sign can be spawned at all, since ShowDotPole requires an icon. Just the
// first input item is considered, even for a recipe with several.
engine::Sprite* DotPole::FromIcon() const {
    if (fromItemIconOverride) return fromItemIconOverride;
    const auto& from = resConverter->fromItems;
    return !from.empty() && from.front().item ? from.front().item->Icon() : nullptr;
}

void DotPole::ShowDotPole() {
    engine::Sprite* icon = FromIcon();
    // The test of currentDotPole keeps a second call from spawning a second sign.
    if (resConverter->isActive && canShow && !currentDotPole && icon && gameEvent->OnSpawnStaticDotPole) {
        const float cooldown = resConverter->fromProcessor ? resConverter->fromProcessor->ProduceCooldown : 0.0f;
        StaticDotPoleComponent* sign = gameEvent->OnSpawnStaticDotPole(StaticDotPoleData(
            pos.get(), icon, corvash::MathUtility::SecondsToTimeString(cooldown), dotPolePrefab.get()));
        Entity* entity = sign ? sign->owner() : nullptr;
        currentDotPole =
            entity && entity->sceneObject ? entity->sceneObject->GetComponent<StaticDotPoleConversion>() : nullptr;
        if (currentDotPole)
            if (engine::Text* rate = currentDotPole->ConversionRateText()) rate->text = "0%";
    }
    // Runs even when nothing was spawned, so calling ShowDotPole with a sign already up refreshes
    // it.
    UpdateDotPole();
}

// Does nothing without a sign, so the exit handler, SetCanShow and OnDeactivate can all call it
// without checking first.
void DotPole::HideDotPole() {
    if (!currentDotPole) return;
    StaticDotPoleComponent* sign = nullptr;
    if (currentDotPole->TryGetStaticDotPoleComponent(sign) && gameEvent->OnRemoveStaticDotPole)
        gameEvent->OnRemoveStaticDotPole(sign);
    currentDotPole = nullptr;
}

void DotPole::UpdateDotPole() {
    if (!resConverter->isActive || !currentDotPole || !resConverter->fromProcessor) return;
    ResConverterFromProcessor::FromProcessor& from = *resConverter->fromProcessor;
    const float done = ConversionDone(from);
    // Rounded down so that 100% is not shown early: 0.996 done reads 99%.
    const int percentage = static_cast<int>(std::floor(done * 100.0f));
    if (percentage != lastConversionRatePercentage) {
        lastConversionRatePercentage = percentage;
        if (engine::Text* rate = currentDotPole->ConversionRateText()) rate->text = std::to_string(percentage) + "%";
    }
    if (engine::Image* fill = currentDotPole->FillImage()) fill->fillAmount = done;

    const int waiting = from.GetUnconvertedCount();
    SetImage(currentDotPole->FromIconImage(), FromIcon());
    SetCountText(currentDotPole->FromCountText(), waiting);
    // The beat runs exactly while nothing is waiting, which is also when the count text is blank.
    if (engine::Animator* beat = currentDotPole->FromCountTextAnimator()) beat->SetBool("boo_beat", waiting == 0);

    // Same order as for the input icon, but a null result here just hides the image and leaves the
    // sign up.
    engine::Sprite* toIcon = toItemIconOverride;
    const auto& to = resConverter->toItems;
    if (!toIcon && !to.empty() && to.front().item) toIcon = to.front().item->Icon();
    SetImage(currentDotPole->ToIconImage(), toIcon);
    const int converted = resConverter->toProcessor ? resConverter->toProcessor->ConvertedUnitCount() : 0;
    SetCountText(currentDotPole->ToCountText(), converted);
}


bool Timer::IsMachineActive() const { return resConverter->isActive; }

// Answers from the running conversion, not from the number of unconverted items; without a
// processor nothing is waiting.
bool Timer::HasWaiting() const { return resConverter->fromProcessor && resConverter->fromProcessor->IsConverting(); }

float Timer::SecondsLeft() const {
    return resConverter->fromProcessor ? resConverter->fromProcessor->ProduceCooldown : 0.0f;
}

void Timer::OnDeactivate() {
    // Once the collider is off no exit will arrive to take the sign down, so it is hidden here.
    HideSign();
    SetSignColliderEnabled(false);
}

void Timer::ShowDotPole() {
    // The first update after a show writes the timer at once.
    if (ShowSign()) updateTimerCooldown = 0.0f;
}

// Writes a short remainder to both countdowns instead of finishing the conversion itself, so
// completion stays with the processor.
void Timer::CutWait() {
    if (ResConverterFromProcessor::FromProcessor* from = resConverter->fromProcessor.get()) {
        from->ConsumeCooldown = 1.0f;
        from->ProduceCooldown = 1.0f;
    }
}

void Estate::Setup() {
    // Starts with a full interval, so the first batch comes after produceInterval and not at once.
    produceCooldown = produceInterval;
    for (const auto& travel : customerTravels)
        if (TravelPos* t = travel.get()) {
            t->Deactivate();
            t->gameObject().SetActive(false);
        }
}

void Estate::OnActivate() {
    if (engine::Animator* a = animator.get()) a->SetBool(ANIM_CONVERTING, true);
    // Two passes: all travel objects are switched on before the first Activate, so no travel
    // starts while another's object is still off.
    for (const auto& travel : customerTravels)
        if (TravelPos* t = travel.get()) t->gameObject().SetActive(true);
    for (const auto& travel : customerTravels)
        if (TravelPos* t = travel.get()) t->Activate();
}

void Estate::OnDeactivate() {
    if (engine::Animator* a = animator.get()) a->SetBool(ANIM_CONVERTING, false);
    // The travel objects themselves stay switched on; it is Setup that switches them off.
    for (const auto& travel : customerTravels)
        if (TravelPos* t = travel.get()) t->Deactivate();
}

void Estate::OnUpdate(float deltaTime) {
    // Time does not run while inactive, and activation does not reset it, so the countdown resumes
    // where it stopped.
    if (!resConverter->isActive) return;
    produceCooldown -= deltaTime;
    if (produceCooldown >= 0.0f) return;
    // Restarts from the full interval and drops any overshoot, giving at most one batch per
    // update. With an interval of 2, a single update of 5 seconds produces one batch, not two.
    produceCooldown = produceInterval;
    gameEvent->OnMultipleConvert(resConverter, produceCount);
}

void Estate::OnConvertedAll() {
    if (engine::Animator* a = animator.get()) a->Play(ANIM_SPIT, 0, 0.0f);
}

void Progress::OnStartConverting(const std::vector<ResCount>& paid) {
    int sum = 0;
    for (const ResCount& entry : paid) {
        int value = 0;
        // One entry adds its item's meta once, whatever its count.
        if (entry.item && entry.item->TryGetResMetaInt(targetResMeta, value)) sum += value;
    }
    // Metas of 3 and 4 give 7. Items without the meta add nothing, and a sum of zero or less
    // raises no event.
    if (sum > 0) gameEvent->OnIncreaseProgress(sum);
}

void MachineFeature::Setup() {
    updateNumberSetterCooldown = 0.0f;
    fromResCount = 0;
    // The recipe's total over all input items, kept so that OnUpdate can subtract what has already
    // been delivered.
    for (const ResRuntime& entry : resConverter->fromItems) fromResCount += entry.count;
}

void MachineFeature::OnStartConverting(const std::vector<ResCount>&) {
    if (FactoryMachineAnimator* a = animator.get()) a->PlayConverting();
}

void MachineFeature::OnConverted() {
    if (FactoryMachineAnimator* a = animator.get()) a->PlaySpit();
}

void MachineFeature::OnConvertedAll() {
    if (FactoryMachineAnimator* a = animator.get()) a->PlayIdle();
}

void MachineFeature::OnUpdate(float deltaTime) {
    updateNumberSetterCooldown -= deltaTime;
    // Limits how often the pending items are summed. Setup leaves the cooldown at zero, so the
    // first update with any elapsed time writes the number at once.
    if (updateNumberSetterCooldown >= 0.0f) return;
    updateNumberSetterCooldown = UPDATE_NUMBER_SETTER_INTERVAL;
    int pending = 0;
    if (resConverter->fromProcessor)
        for (const auto& entry : resConverter->fromProcessor->PendingUnconverted) pending += entry.second.count;
    // Shows what is still missing, all item kinds together: a recipe of 5 with 2 pending shows 3.
    // Without a processor the full total is shown.
    if (Machine* m = machine.get()) m->UpdateNumberSetter(fromResCount - pending);
}

void RendererFill::Setup() {
    propertyBlock.Clear();
    fillPropertyNameId = engine::Shader::PropertyToID(fillPropertyName);
    // Starting from the values the renderer already carries keeps them when OnUpdate writes the
    // whole block back.
    if (engine::Renderer* r = renderer.get()) r->GetPropertyBlock(propertyBlock);
}

void RendererFill::OnUpdate(float) {
    engine::Renderer* r = renderer.get();
    // An inactive converter is skipped, not reset, so the material keeps its last fill.
    if (!resConverter->isActive || !r || !resConverter->fromProcessor) return;
    propertyBlock.SetFloat(fillPropertyNameId, ConversionDone(*resConverter->fromProcessor));
    r->SetPropertyBlock(propertyBlock);
}

void TreasureAnimation::Setup() {
    state = State::None;
    elapsedTime = 0.0f;
    ClearTreasures();
    if (engine::Animator* a = treasureAnimator.get()) a->gameObject().SetActive(false);
}

void TreasureAnimation::ClearTreasures() { DestroyChildren(treasureParent.get()); }

// The order of targetItems decides, not that of the list: with targets A, B and a list of B, A,
// the treasure is A. One call shows at most one model. A matching item without a model still
// starts the animation sequence, and a list without a match changes nothing.
void TreasureAnimation::ShowTreasure(const std::vector<ResCount>& list) {
    for (ResItem* item : targetItems)
        for (const ResCount& entry : list)
            if (entry.item == item) {
                EntityComponent* model = item ? item->DisplayModel() : nullptr;
                if (model) engine::Instantiate(model->gameObject(), treasureParent.get());
                state = State::Showing;
                elapsedTime = 0.0f;
                return;
            }
}

// Runs None, Showing, Idling, Hiding and back to None, with at most one step per update.
// ShowTreasure is what leaves None. elapsedTime is shared by the two timed states, so it is zeroed
// on each change.
void TreasureAnimation::OnUpdate(float deltaTime) {
    engine::Animator* a = treasureAnimator.get();
    switch (state) {
        case State::None:
            break;
        case State::Showing:
            elapsedTime += deltaTime;
            // The animator's object stays off until this delay has passed, and must be on before
            // its bool is set.
            if (elapsedTime > showAnimationTiming) {
                if (a) {
                    a->gameObject().SetActive(true);
                    a->SetBool(ANIM_SHOW, true);
                }
                elapsedTime = 0.0f;
                state = State::Idling;
            }
            break;
        case State::Idling:
            // Tied to the conversion's remaining time, not to elapsedTime, so that hiding begins
            // before the conversion ends. With hideAnimationTiming at 1, it starts once less than
            // 1 second remains.
            if (resConverter->fromProcessor && resConverter->fromProcessor->ProduceCooldown < hideAnimationTiming) {
                elapsedTime = 0.0f;
                if (a) a->SetBool(ANIM_SHOW, false);
                state = State::Hiding;
            }
            break;
        case State::Hiding:
            elapsedTime += deltaTime;
            // Leaves the hide animation time to play before the models are destroyed and the
            // object is switched off.
            if (elapsedTime > deactivationDelay) {
                elapsedTime = 0.0f;
                ClearTreasures();
                if (a) a->gameObject().SetActive(false);
                state = State::None;
            }
            break;
    }
}

using UpgradeShower = ResConverterFeatures::Feature_UpgradeScreenUIShower;

void UpgradeShower::Setup() {
    currentPlayer = nullptr;
    // Far enough in the past that the first entry is never held back by the cooldown.
    lastShowedTime = -1e9f;
    ColliderTriggerProxy* proxy = collider.get();
    if (!proxy) return;
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent += [this](engine::Collider& other) { OnColliderEnter(other); };
    proxy->OnTriggerExitEvent += [this](engine::Collider& other) { OnColliderExit(other); };
}

void UpgradeShower::OnColliderEnter(engine::Collider& other) {
    // Despite its name, lastShowedTime holds the moment of the last hide, so the cooldown runs
    // from closing and keeps the screen from reopening straight away. An entry during the cooldown
    // is dropped, not postponed: the player has to leave and enter again. While one player holds
    // the screen, others are ignored.
    if (engine::Time::time() - lastShowedTime <= SHOW_COOLDOWN || !resConverter->isActive || currentPlayer) return;
    PlayerInputComponent* input = PlayerInputOf(other);
    if (!input) return;
    currentPlayer = input;
    gameEvent->OnShowUpgradeScreenUI(upgradeScreenUIID);
}

void UpgradeShower::OnColliderExit(engine::Collider& other) {
    PlayerInputComponent* input = PlayerInputOf(other);
    // Only the player who opened the screen can close it by leaving.
    if (!input || input != currentPlayer) return;
    currentPlayer = nullptr;
    Hide();
}

void UpgradeShower::Hide() {
    // Sent even if no screen is open, since OnDeactivate calls this unconditionally; that call
    // restarts the cooldown as well.
    gameEvent->OnHideUpgradeScreenUI(upgradeScreenUIID);
    lastShowedTime = engine::Time::time();
}

void UpgradeShower::OnActivate() {
    if (collider)
        if (engine::Collider* col = collider->Collider()) col->set_enabled(true);
}

void UpgradeShower::OnDeactivate() {
    // A disabled trigger reports no exit, so the one standing in it is let go here.
    currentPlayer = nullptr;
    Hide();
    if (collider)
        if (engine::Collider* col = collider->Collider()) col->set_enabled(false);
}

ZX_REGISTER_AS(ResConverterFeatures::Feature, "ResConverterFeatures.Feature", ZX_NO_BASES);
ZX_REGISTER_AS(ResConverterFeatures::Feature_DotPole, "ResConverterFeatures.Feature_DotPole",
               ZX_BASES(ResConverterFeatures::Feature), initiallyShow, canShow, dotPolePrefab, collider, pos,
               fromItemIconOverride, toItemIconOverride);
// Authored settings alone are listed. Run-time values such as produceCooldown stay out because
// Setup fills them in.
ZX_REGISTER_AS(ResConverterFeatures::Feature_Estate_Producer, "ResConverterFeatures.Feature_Estate_Producer",
               ZX_BASES(ResConverterFeatures::Feature), produceCount, produceInterval, animator, customerTravels);
// Zero remains allowed; an interval of zero produces a batch on every active update in which time
// passes.
ZX_NON_NEGATIVE(ResConverterFeatures::Feature_Estate_Producer, produceCount, produceInterval);
ZX_REGISTER_AS(ResConverterFeatures::Feature_DotPole_Timer, "ResConverterFeatures.Feature_DotPole_Timer",
               ZX_BASES(ResConverterFeatures::Feature, game::TimerSignBinder));
ZX_REGISTER_AS(ResConverterFeatures::Feature_IncreaseProgress, "ResConverterFeatures.Feature_IncreaseProgress",
               ZX_BASES(ResConverterFeatures::Feature), targetResMeta);
ZX_REGISTER_AS(ResConverterFeatures::Feature_Machine, "ResConverterFeatures.Feature_Machine",
               ZX_BASES(ResConverterFeatures::Feature), machine, animator);
ZX_REGISTER_AS(ResConverterFeatures::Feature_RendererFill, "ResConverterFeatures.Feature_RendererFill",
               ZX_BASES(ResConverterFeatures::Feature), renderer, fillPropertyName);
ZX_REGISTER_AS(ResConverterFeatures::Feature_TreasureAnimation, "ResConverterFeatures.Feature_TreasureAnimation",
               ZX_BASES(ResConverterFeatures::Feature), treasureAnimator, treasureParent, showAnimationTiming,
               hideAnimationTiming, deactivationDelay, targetItems);
ZX_NON_NEGATIVE(ResConverterFeatures::Feature_TreasureAnimation, showAnimationTiming, hideAnimationTiming,
                deactivationDelay);
ZX_REGISTER_AS(ResConverterFeatures::Feature_UpgradeScreenUIShower, "ResConverterFeatures.Feature_UpgradeScreenUIShower",
               ZX_BASES(ResConverterFeatures::Feature), collider, upgradeScreenUIID);
ZX_REGISTER_AS(ResConverterFeatures::Feature_EditorEvents, "ResConverterFeatures.Feature_EditorEvents",
               ZX_BASES(ResConverterFeatures::Feature), onResetRuntimeData, onStartTransaction, onStartPaying,
               onStartConverting, onStartConvertingAfterLoad, onConverted, onConvertedAll);

}  // namespace game
