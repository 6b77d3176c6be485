/*
 * Runs the payment points of converters and grinders, from a player stepping into a trigger to the
 * paid models landing at the machine. Set-up clears the component, subscribes to its triggers and
 * fills its hooks from the machine found on the same entity. Entering starts a transaction; Tick
 * then counts down the interval, and Pay asks OnTryPay for each payment and flies its models,
 * whose landing is reported through OnTransferAnimationDone. Loose items take the same flight from
 * the second trigger. Stopping a transaction ends the payments but not the flights, which Tick
 * goes on stepping.
 */
#include "game/machines/ResConverterTransactorSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSpawnerSystem.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"
#include "game/ui/AnimationCurves_Transfer.h"
#include "game/ui/PopUpUISystem.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

namespace {

using Transactor = ResConverterTransactorComponent;
using Animation = ResDropTransferAnimation::ParabolaAnimation;

const engine::Vector2 LOW_POP_UP_POS{0.0f, 64.0f};

}  // namespace

void ResConverterTransactorSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResConverterTransactorComponentGroup>();
    chunk = ConnectSetup<&ResConverterTransactorSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));

    GameEvent& e = *gameEvent;
    Assign(e.OnEnableResConverterTransactor, engine::Bind<&ResConverterTransactorSystem::OnEnableResConverterTransactor>(this));
    Assign(e.OnDisableResConverterTransactor, engine::Bind<&ResConverterTransactorSystem::OnDisableResConverterTransactor>(this));
    Assign(e.OnSetResConverterTransferCooldownDurationIncrement,
           engine::Bind<&ResConverterTransactorSystem::OnSetResConverterTransferCooldownDurationIncrement>(this));
    Assign(e.OnRemoveResConverterTransferCooldownDurationIncrement,
           engine::Bind<&ResConverterTransactorSystem::OnRemoveResConverterTransferCooldownDurationIncrement>(this));
    Assign(e.OnSetResConverterTransferColliderScaleIncrement,
           engine::Bind<&ResConverterTransactorSystem::OnSetResConverterTransferColliderScaleIncrement>(this));
    Assign(e.OnRemoveResConverterTransferColliderScaleIncrement,
           engine::Bind<&ResConverterTransactorSystem::OnRemoveResConverterTransferColliderScaleIncrement>(this));
    Assign(e.GetAllResConvertersTransactors, engine::Bind<&ResConverterTransactorSystem::GetAllResConvertersTransactors>(this));
}

// Starts no transaction itself; that waits for the trigger's enter event.
void ResConverterTransactorSystem::OnEnableResConverterTransactor(Transactor* t) {
    if (t->transactionCollider)
        if (engine::Collider* col = t->transactionCollider->Collider()) col->set_enabled(true);
}

void ResConverterTransactorSystem::OnDisableResConverterTransactor(Transactor* t) {
    if (t->transactionCollider)
        if (engine::Collider* col = t->transactionCollider->Collider()) col->set_enabled(false);
    // A disabled trigger reports no exit, so whoever stands in it is let go here; else the
    // transaction would go on taking payments wherever the player walks.
    StopTransaction(t);
    // StopTransaction does not touch the handler on the player's OnStopped, so it is taken off
    // separately.
    RemoveStopHandler(t);
}

void ResConverterTransactorSystem::OnSetResConverterTransferCooldownDurationIncrement(Transactor* t, int key, float seconds) {
    t->transferCooldownDurationIncrements.Set(key, seconds);
    RecalculateCooldownDuration(t);
}

void ResConverterTransactorSystem::OnRemoveResConverterTransferCooldownDurationIncrement(Transactor* t, int key) {
    t->transferCooldownDurationIncrements.Remove(key);
    RecalculateCooldownDuration(t);
}

void ResConverterTransactorSystem::OnSetResConverterTransferColliderScaleIncrement(Transactor* t, int key, float value) {
    // RecalculateColliderScale uses the trigger without a check, so a transactor that has none
    // must turn back here.
    if (!t->transactionCollider) return;
    t->colliderScaleIncrements.Set(key, value);
    RecalculateColliderScale(t);
}

void ResConverterTransactorSystem::OnRemoveResConverterTransferColliderScaleIncrement(Transactor* t, int key) {
    if (!t->transactionCollider) return;
    t->colliderScaleIncrements.Remove(key);
    RecalculateColliderScale(t);
}

std::vector<Transactor*> ResConverterTransactorSystem::GetAllResConvertersTransactors() {
    std::vector<Transactor*> all;
    chunk->Iterate<ResConverterTransactorComponentGroup>(
        [&](ResConverterTransactorComponentGroup& g) { all.push_back(g.data1); });
    return all;
}

// The hooks are emptied before the machine is looked up, so a wiring method needs to set only
// those its machine supports and the others stay empty.
void ResConverterTransactorSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<ResConverterTransactorComponentGroup*>(group);
    Transactor* t = g->data1;

    t->resConverterID.clear();
    t->isTransacting = false;
    t->currentTransactingCollector = nullptr;
    t->transferCooldownDurationIncrements = {};
    // RecalculateCooldownDuration starts from the same base, and leaves this value alone when
    // there are no curves.
    t->currentTransferCooldownDuration = t->transferCurves ? t->transferCurves->cooldownDuration : 0.0f;
    t->transferCooldown = 0;
    t->isSlowedDownTransfer = false;
    t->currentConsevutivePayCount = 0;
    t->currentMultiPayCount = 0;
    t->colliderScaleIncrements = {};
    t->colliderInitialScale =
        t->transactionCollider ? t->transactionCollider->transform().localScale() : engine::Vector3::one();
    t->transferAnimations.clear();
    t->lastSpawnedPopUpPanelTime = 0;
    t->handlePlayerStopInput = {};
    t->handlePlayerStopInputOwner = nullptr;
    t->IsConverterActive = nullptr;
    t->OnStopTransaction = nullptr;
    t->OnStartTransaction = nullptr;
    t->OnTransferAnimationDone = nullptr;
    t->OnTryPay = nullptr;
    t->DoesAcceptAsPayment = nullptr;
    t->OnAutoCollect = nullptr;
    t->GetFromItemIcon = nullptr;

    // Without its curves the transactor could neither time payments nor fly models, so it
    // listens to neither trigger.
    if (ColliderTriggerProxy* proxy = t->transactionCollider.get()) {
        // Handlers from an earlier set-up go first; otherwise one entry would be handled twice.
        proxy->ClearEvents();
        if (t->transferCurves) {
            proxy->OnTriggerEnterEvent += [this, t](engine::Collider& other) { OnEnterTransaction(t, other); };
            proxy->OnTriggerExitEvent += [this, t](engine::Collider& other) { OnExitTransaction(t, other); };
        }
    }
    if (ColliderTriggerProxy* proxy = t->autoCollectorCollider.get()) {
        proxy->ClearEvents();
        if (t->transferCurves)
            proxy->OnTriggerEnterEvent += [this, t](engine::Collider& other) { OnEnterAutoCollector(t, other); };
    }

    // The converter is looked for first, so an entity that had both would be wired as a converter.
    ResConverterComponent* converter = nullptr;
    ResConverterTreasureComponent* grinder = nullptr;
    if (g->entity->TryGetComponent(converter))
        WireConverter(t, converter);
    else if (g->entity->TryGetComponent(grinder))
        WireGrinder(t, grinder);
}

void ResConverterTransactorSystem::WireConverter(Transactor* t, ResConverterComponent* c) {
    GameEvent* bus = gameEvent;
    t->resConverterID = c->id;
    t->IsConverterActive = [c] { return c->isActive; };
    t->OnStopTransaction = [c] {
        for (auto& f : c->features) f->OnStopTransaction();
    };
    t->OnStartTransaction = [c] {
        for (auto& f : c->features) f->OnStartTransaction();
    };
    // Runs when the models have landed, whereas OnStartPaying below runs at the moment of payment;
    // features thus see each payment twice, at its two ends.
    t->OnTransferAnimationDone = [c](const std::vector<ResCount>& paid) {
        for (auto& f : c->features) f->OnStartConverting(paid);
    };
    // The units are queued and taken from the collector at once, before a model flies. The
    // collector is read at each call, not captured, because every transaction sets its own.
    t->OnTryPay = [bus, c, t](std::vector<ResCount>& paid) {
        ResCollectorComponent* collector = t->currentTransactingCollector;
        if (!c->fromProcessor || !c->fromProcessor->CanCollectorPay(collector, bus, paid)) return false;
        c->fromProcessor->IncreaseUnconvertedCount(paid);
        bus->OnDecreaseCollectorItems(collector, paid);
        for (auto& f : c->features) f->OnStartPaying(paid);
        return true;
    };
    // Queues and reports like OnTryPay, but there is no collector to charge: the units come from
    // the loose item.
    t->OnAutoCollect = [c](const std::vector<ResCount>& collected) {
        if (c->fromProcessor) c->fromProcessor->IncreaseUnconvertedCount(collected);
        for (auto& f : c->features) f->OnStartPaying(collected);
    };
    t->DoesAcceptAsPayment = [c](const std::vector<ResCount>& list) {
        return c->fromProcessor && c->fromProcessor->DoesAcceptAsPayment(list);
    };
    // The override comes first, then the first input item's icon. With neither the result is null,
    // and ShowLowPopUp shows nothing.
    t->GetFromItemIcon = [c]() -> engine::Sprite* {
        if (c->fromItemIconOverride) return c->fromItemIconOverride;
        if (!c->fromItems.empty() && c->fromItems.front().item) return c->fromItems.front().item->Icon();
        return nullptr;
    };
}

// A grinder takes one treasure per payment, the first of its targets the player carries; it
// neither auto-collects nor shows "LOW".
void ResConverterTransactorSystem::WireGrinder(Transactor* t, ResConverterTreasureComponent* grinder) {
    GameEvent* bus = gameEvent;
    t->resConverterID = grinder->id;
    t->IsConverterActive = [grinder] { return grinder->isActive; };
    // The order of targetTreasures decides: with none of the first target and 3 of the second, one
    // of the second is taken and 2 remain. An empty slot in the list is passed over.
    t->OnTryPay = [bus, grinder, t](std::vector<ResCount>& paid) {
        ResCollectorComponent* collector = t->currentTransactingCollector;
        for (ResItem* treasure : grinder->targetTreasures) {
            const ResRuntime* held = treasure ? collector->FindItem(treasure) : nullptr;
            if (!held || held->count <= 0) continue;
            bus->OnDecreaseCollectorItem(collector, treasure, 1);
            bus->OnStartPayingToConvertTreasure(grinder, treasure);
            paid.emplace_back(treasure, 1);
            return true;
        }
        return false;
    };
}

// Both components are required, so a collector without player input cannot start or end a
// transaction. The two results are meant for use only when this returns true.
bool ResConverterTransactorSystem::TryGetPlayer(engine::Collider& other, ResCollectorComponent*& collector,
                                                PlayerInputComponent*& input) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return false;
    Entity* entity = holder->owner();
    return entity->TryGetComponent(collector) && entity->TryGetComponent(input);
}

// An entry while the machine is inactive starts nothing. OnExitTransaction makes no such check, so
// a player can still be let go after the machine has been switched off.
void ResConverterTransactorSystem::OnEnterTransaction(Transactor* t, engine::Collider& other) {
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    if (!TryGetPlayer(other, collector, input) || !t->IsConverterActive()) return;
    // Set before StartTransaction, which reads it through CurrentInterval; set afterwards, the
    // first wait would miss the slow-down.
    t->isSlowedDownTransfer = true;
    StartTransaction(t, collector);
    // An entry without an exit in between (the player's collider switched off and on) would
    // otherwise leave the earlier handler on the player for good.
    RemoveStopHandler(t);
    // The record goes with its holder; the handler outlives neither.
    engine::Ref<EntityComponent> holder(t->owner()->sceneObject->GetComponent<EntityComponent>());
    // The += runs first and yields the token, which is kept so that RemoveStopHandler can take off
    // this one handler. Once the player stops, the wait already running keeps its length and the
    // next one is taken without the slow-down.
    t->handlePlayerStopInput = input->OnStopped += [holder, t] {
        if (holder) t->isSlowedDownTransfer = false;
    };
    t->handlePlayerStopInputOwner = input;
}

void ResConverterTransactorSystem::OnExitTransaction(Transactor* t, engine::Collider& other) {
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    if (!TryGetPlayer(other, collector, input)) return;
    // Another player walking out must not end the transaction of the one who is paying.
    if (t->isTransacting && collector != t->currentTransactingCollector) return;
    StopTransaction(t);
    RemoveStopHandler(t);
}

// Token and owner are set and cleared as a pair, so a second call finds nothing to remove.
void ResConverterTransactorSystem::RemoveStopHandler(Transactor* t) {
    if (t->handlePlayerStopInputOwner && t->handlePlayerStopInput != engine::DelegateToken{})
        t->handlePlayerStopInputOwner->OnStopped -= t->handlePlayerStopInput;
    t->handlePlayerStopInput = {};
    t->handlePlayerStopInputOwner = nullptr;
}

void ResConverterTransactorSystem::StartTransaction(Transactor* t, ResCollectorComponent* collector) {
    // While a transaction runs, a further entry changes neither its collector nor its countdown,
    // and OnStartTransaction is not called again.
    if (t->isTransacting) return;
    t->currentTransactingCollector = collector;
    t->isTransacting = true;
    // The first payment comes after a full interval, not on entry.
    t->transferCooldown = CurrentInterval(t);
    if (t->OnStartTransaction) t->OnStartTransaction();
}

// The state is cleared before the hook runs, so features called from it find the transaction
// already over. The early return keeps the hook to one call per started transaction. Resetting the
// counts makes the next transaction begin again at one payment per tick.
void ResConverterTransactorSystem::StopTransaction(Transactor* t) {
    if (!t->isTransacting) return;
    t->currentTransactingCollector = nullptr;
    t->isTransacting = false;
    t->currentConsevutivePayCount = 0;
    t->currentMultiPayCount = 0;
    if (t->OnStopTransaction) t->OnStopTransaction();
}

void ResConverterTransactorSystem::OnEnterAutoCollector(Transactor* t, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return;
    Entity* entity = holder->owner();
    ResDropComponent* drop = nullptr;
    if (!entity->TryGetComponent(drop) || !drop->item) return;
    // A machine that cannot queue loose items leaves them lying: swallowing them would lose them.
    if (!t->OnAutoCollect) return;
    // The item and count are copied out, as the landing action needs them after the drop itself
    // has been collected and returned.
    const std::vector<ResCount> list{ResCount(drop->item, drop->itemCount)};
    if (t->DoesAcceptAsPayment && !t->DoesAcceptAsPayment(list)) return;

    std::function<void()> done;
    if (t->OnTransferAnimationDone)
        done = [t, list] {
            if (t->OnTransferAnimationDone) t->OnTransferAnimationDone(list);
        };
    // The position is read while the drop still lies in place. Hiding and returning the entity
    // come last, because `drop` and `entity` are used up to that point.
    Transfer(t, list, entity->transform->position(), done);
    t->OnAutoCollect(list);
    gameEvent->OnSetAsCollected(drop);
    entity->sceneObject->SetActive(false);
    if (entity->inPlay() && gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(entity);
}

void ResConverterTransactorSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<ResConverterTransactorComponentGroup>(
        [this](ResConverterTransactorComponentGroup& g, float dt) { Tick(g.data1, dt); }, deltaTime);
}

// Payments come before flights, so models spawned by this call's payments also take their first
// step in it. The flights are stepped whether or not a transaction is running.
void ResConverterTransactorSystem::Tick(Transactor* t, float deltaTime) {
    if (t->isTransacting && t->currentTransactingCollector) {
        t->transferCooldown -= deltaTime;
        if (t->transferCooldown < 0) {
            // The wait is set afresh, not added to what is left, so a call makes at most one
            // payment tick: with an interval of 0.1, a frame of 0.25 seconds gives one tick and
            // the overshoot is dropped.
            t->transferCooldown = CurrentInterval(t);
            // Counts ticks, whether or not their payments succeed; StopTransaction puts it back to
            // 0.
            t->currentConsevutivePayCount += 1;
            // Integer division: ticks 1 to 9 make one payment each, ticks 10 to 19 two, and tick
            // 20 the first three.
            t->currentMultiPayCount =
                t->currentConsevutivePayCount / Transactor::INCREASE_MULTI_PAY_COUNT_THRESHOLD + 1;
            for (int i = 0; i < t->currentMultiPayCount; ++i) Pay(t);
        }
    }

    // Flights started by a done action wait for the next frame.
    auto& flights = t->transferAnimations;
    const size_t count = flights.size();
    // Stepped by index, since a done action may append to the list and move its storage, which
    // would break an iterator. The count taken above keeps the loop to the flights that were there
    // before.
    for (size_t i = 0; i < count; ++i) flights[i]->Update(deltaTime);
    // Going backwards, an erase shifts only entries that have already been looked at.
    for (size_t i = flights.size(); i-- > 0;)
        if (flights[i]->IsFinished()) flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(i));
}

void ResConverterTransactorSystem::Pay(Transactor* t) {
    ResCollectorComponent* collector = t->currentTransactingCollector;
    // Tick may call this several times in a row; if one payment's hooks stop the transaction, the
    // remaining calls end here.
    if (!collector) return;
    // The list is a member reused by each payment, which is why the landing action below holds its
    // own copy.
    payment.clear();
    if (!t->OnTryPay(payment)) {
        ShowLowPopUp(t);
        return;
    }
    // A successful payment also restarts the pop-up cooldown, so "LOW" appears only after more
    // than two seconds without one.
    t->lastSpawnedPopUpPanelTime = engine::Time::time();
    GameEvent& e = *gameEvent;
    e.OnVibrate(HapticsType::Light);
    e.OnPlaySFXGive();
    e.OnQuest_ResConverterTransactorPaid(t->resConverterID, payment);

    // The models start at the collector's current collect position if it supplies one, else at its
    // entity, else at the origin.
    engine::Vector3 start = collector->owner() ? collector->owner()->transform->position() : engine::Vector3::zero();
    if (collector->GetCurrentCollectPos)
        if (engine::Transform* pos = collector->GetCurrentCollectPos()) start = pos->position();
    std::function<void()> done;
    if (t->OnTransferAnimationDone)
        done = [t, paid = payment] {
            // Looked up again on landing, because a new set-up empties the hook.
            if (t->OnTransferAnimationDone) t->OnTransferAnimationDone(paid);
        };
    Transfer(t, payment, start, done);
}

void ResConverterTransactorSystem::ShowLowPopUp(Transactor* t) {
    if (!t->canShowLowResPopUpPanel) return;
    const float now = engine::Time::time();
    // Several payments can fail in one tick, and a failing transaction goes on ticking; this test
    // keeps them from each raising a pop-up.
    if (!(now - t->lastSpawnedPopUpPanelTime > Transactor::POP_UP_PANEL_COOLDOWN)) return;
    // Noted before the icon is checked, so a try without an icon uses up the cooldown too.
    t->lastSpawnedPopUpPanelTime = now;
    engine::Sprite* icon = t->GetFromItemIcon();
    if (!icon || !gameEvent->OnSpawnPopUpPanel_Calm) return;
    gameEvent->OnSpawnPopUpPanel_Calm(
        PopUpParameter(icon, Transactor::LOW_TEXT, Transactor::COLOR_LOW_COUNT, LOW_POP_UP_POS));
}

void ResConverterTransactorSystem::Transfer(Transactor* t, const std::vector<ResCount>& list, engine::Vector3 start,
                                            const std::function<void()>& done) {
    int units = 0;
    // A negative count adds nothing, in keeping with the loop below, which spawns no model for it.
    for (const ResCount& entry : list) units += std::max(0, entry.count);
    // The models of one payment start one after another, all within three quarters of a second.
    const float step = ResConverterUtilities::GetDelayPerDrop(units);
    // Each entry starts again at no delay; an entry without a model ends the run. The arrival is
    // reported once per payment, with the last model that flies: a report per entry would let
    // whatever counts arrivals (the progress feature) count a payment of several entries as many.
    std::size_t flying = 0;
    while (flying < list.size() && list[flying].item && list[flying].item->DisplayModel()) ++flying;
    // One past the last flying entry that has units. Counts of 2, 3 and 0 give a `last` of 2, so
    // the third model of the second entry carries `done`; tied to the empty third entry, it would
    // never be called.
    std::size_t last = flying;
    while (last > 0 && list[last - 1].count <= 0) --last;
    // With counts of 2 and 3 the delays are 0 and 1 steps, then 0, 1 and 2, so the entries' models
    // set off side by side.
    for (std::size_t k = 0; k < flying; ++k) {
        const ResCount& entry = list[k];
        EntityComponent* model = entry.item->DisplayModel();
        for (int i = 0; i < entry.count; ++i)
            TransferModel(t, model, start, step * static_cast<float>(i),
                          k + 1 == last && i == entry.count - 1 ? done : std::function<void()>());
    }
}

void ResConverterTransactorSystem::TransferModel(Transactor* t, EntityComponent* model, engine::Vector3 start,
                                                 float delay, std::function<void()> done) {
    if (!gameEvent->OnSpawnEntityFromPool) return;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(model);
    if (!entity) return;
    // Placed before it is initialised, so whatever runs then finds the model at its starting
    // point.
    entity->transform->set_position(start);
    gameEvent->OnInitializeEntity(entity);

    const engine::Vector3 target = t->endPos ? t->endPos->position() : t->owner()->transform->position();
    // Worked out once per model: each gets its own random offset, and the landing point does not
    // follow a machine that moves during the flight.
    const engine::Vector3 end = target + corvash::MathUtility::GetRandomVector3(t->endPosRandomRange);
    const AnimationCurves_Transfer& curves = *t->transferCurves;
    GameEvent* bus = gameEvent;
    t->transferAnimations.push_back(std::make_shared<Animation>(
        *entity->transform, end, curves.duration, curves.posCurve, curves.posCurveExtraY, curves.scaleCurve,
        [bus, entity, done = std::move(done)](engine::Transform* landed) {
            // A model destroyed on the way has no entity left to return; the payment still lands.
            if (landed) {
                // Hidden first, then returned if it is still in play. Both come before `done`, so
                // the model is gone by the time the machine reacts to the payment.
                entity->sceneObject->SetActive(false);
                if (entity->inPlay() && bus->OnUninitializeEntity) bus->OnUninitializeEntity(entity);
            }
            if (done) done();
        },
        delay));
}

// Evaluated at each tick, so a changed duration or slow-down applies from the next wait on. A
// duration of 0.1 with a multiplier of 3, for instance, waits 0.3 seconds.
float ResConverterTransactorSystem::CurrentInterval(const Transactor* t) {
    const float slowDown =
        t->isSlowedDownTransfer && t->transferCurves ? t->transferCurves->slowedDownMutliplier : 1.0f;
    return t->currentTransferCooldownDuration * slowDown;
}

// Summed afresh from the curves' base, so removing a key restores the earlier value without drift.
// A base of 0.1 with increments of -0.02 and -0.03 gives 0.05, unless the minimum is higher.
void ResConverterTransactorSystem::RecalculateCooldownDuration(Transactor* t) {
    if (!t->transferCurves) return;
    float sum = 0;
    t->transferCooldownDurationIncrements.ForEach([&](int, float seconds) { sum += seconds; });
    t->currentTransferCooldownDuration =
        std::max(AnimationCurves_Transfer::COOLDOWN_DURATION_MIN, t->transferCurves->cooldownDuration + sum);
}

void ResConverterTransactorSystem::RecalculateColliderScale(Transactor* t) {
    float s = 0;
    t->colliderScaleIncrements.ForEach([&](int, float value) { s += value; });
    // The sum is added to each axis of the initial scale, not multiplied: increments of 0.5 and
    // 0.25 turn (2, 1, 2) into (2.75, 1.75, 2.75). Starting from the initial scale keeps repeated
    // calls from piling up.
    t->transactionCollider->transform().set_localScale(t->colliderInitialScale + engine::Vector3(s, s, s));
}

}  // namespace game
