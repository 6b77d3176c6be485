/*
 * Runs pay points: a collector with player input in the near trigger hands over carried items
 * until the prices are covered, while the far trigger shows and hides the price sign. Set-up
 * resets a record, wires its triggers and companions and restores saved counts, which the
 * after-set-up step applies; StartGame does both for records that ask for it. An update counts
 * down the wait, makes at most one payment per record, then advances the model flights. Completion
 * and reset reach companions through the record's callbacks and the event bus. Load must run
 * before saved state can be read or written.
 */
#include "game/machines/BuildingTransactorSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResDotPoleSystem.h"
#include "game/machines/StaticDotPoleShowerComponent.h"
#include "game/machines/UpgradeDotPoleShowerComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/services/HapticsType.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

namespace {

using Price = BuildingTransactorComponent::Price;
using Flight = ResDropTransferAnimation::ParabolaAnimation;

Entity* EntityOf(const engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    return holder->owner();
}

void SetCircleShown(BuildingTransactorComponent* c, bool shown) {
    if (engine::SpriteRenderer* circle = c->circle.get()) circle->gameObject().SetActive(shown);
}

void SetTriggersEnabled(BuildingTransactorComponent* c, bool enabled) {
    for (const engine::Ref<ColliderTriggerProxy>* proxy : {&c->collectorNearCollider, &c->collectorFarCollider})
        if (ColliderTriggerProxy* p = proxy->get())
            if (engine::Collider* col = p->Collider()) col->set_enabled(enabled);
}

// Falls back to a default vector when the record has no owner or the owner has no transform, so
// callers can use the result without a null check.
engine::Vector3 OwnPosition(const BuildingTransactorComponent* c) {
    const Entity* e = c->owner();
    return e && e->transform ? e->transform->position() : engine::Vector3{};
}

}  // namespace

void BuildingTransactorSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<BuildingTransactorComponentGroup>();
    chunk = ConnectSetup<&BuildingTransactorSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
    ConnectAfterSetup<&BuildingTransactorSystem::OnAfterSetupComponent>(*chunk);

    GameEvent& e = *gameEvent;
    Assign(e.OnEnableBuildingTransactorDetectable, engine::Bind<&BuildingTransactorSystem::EnableDetectable>(this));
    Assign(e.OnResetBuildingTransactor, engine::Bind<&BuildingTransactorSystem::Reset>(this));
    Assign(e.OnReduceAnyPaidCountBuildingTransactor, engine::Bind<&BuildingTransactorSystem::ReduceAnyPaidCount>(this));
    Assign(e.OnAddBuildingTransactorPriceMultiplier, engine::Bind<&BuildingTransactorSystem::AddPriceMultiplier>(this));
    Assign(e.OnRemoveBuildingTransactorPriceMultiplier,
           engine::Bind<&BuildingTransactorSystem::RemovePriceMultiplier>(this));
}

void BuildingTransactorSystem::Load(SaveData& saveData) {
    // Save ignores its own argument and writes through this pointer, so the object given to Load
    // has to outlive the system's saves, and the map group is the one that was current at Load.
    buildingTransactorSaveDatas = &saveData.GetCurrentMapGroupData().BuildingTransactors();
}

void BuildingTransactorSystem::Save(SaveData&) {
    chunk->Iterate<BuildingTransactorComponentGroup>(
        [this](BuildingTransactorComponentGroup& g) { SaveFromComponent(g.data1); });
}

void BuildingTransactorSystem::StartGame() {
    chunk->Iterate<BuildingTransactorComponentGroup>([this](BuildingTransactorComponentGroup& g) {
        // Set-up and after-set-up test the same flag the other way round, so a record is restored
        // by one route: either there in two steps, or here with loading and applying back to back.
        if (!g.data1->isLoadOnStartGame) return;
        LoadToComponent(g.data1);
        ApplyCurrentPaidPrices(g.data1);
    });
}

void BuildingTransactorSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<BuildingTransactorComponentGroup>(
        [this](BuildingTransactorComponentGroup& g, float dt) {
            // Payment comes first, so a flight it starts is advanced by the same delta in the next
            // call.
            DecreaseCooldownToPay(g.data1, dt);
            UpdateTransactionAnimations(g.data1, dt);
        },
        deltaTime);
}

// The saved state is read here so that companions see `isAllPaid` in their after-set-up step;
// applying it raises bus entries and waits until every record of the entity has been reset.
void BuildingTransactorSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<BuildingTransactorComponentGroup*>(group);
    BuildingTransactorComponent* c = g->data1;
    // Has to precede Setup, which only appends to the record's callbacks: without the clearing, a
    // record set up twice would raise its companion events twice per payment. It also zeroes the
    // paid counts, so prices absent from the save start unpaid.
    c->ResetRuntimeData();
    Setup(c, *g->entity);
    if (!c->isLoadOnStartGame) LoadToComponent(c);
}

void BuildingTransactorSystem::OnAfterSetupComponent(ComponentGroup* group) {
    BuildingTransactorComponent* c = static_cast<BuildingTransactorComponentGroup*>(group)->data1;
    if (!c->isLoadOnStartGame) ApplyCurrentPaidPrices(c);
}

void BuildingTransactorSystem::Setup(BuildingTransactorComponent* c, Entity& entity) {
    if (ColliderTriggerProxy* farProxy = c->collectorFarCollider.get()) {
        // Earlier handlers are dropped before new ones are added; otherwise a second set-up would
        // make one trigger entry run the handler twice.
        farProxy->ClearEvents();
        farProxy->OnTriggerEnterEvent += [this, c](engine::Collider& other) { OnFarEnter(c, other); };
        farProxy->OnTriggerExitEvent += [this, c](engine::Collider& other) { OnFarExit(c, other); };
    }
    if (ColliderTriggerProxy* nearProxy = c->collectorNearCollider.get()) {
        nearProxy->ClearEvents();
        nearProxy->OnTriggerEnterEvent += [this, c](engine::Collider& other) { OnNearEnter(c, other); };
        nearProxy->OnTriggerExitEvent += [this, c](engine::Collider& other) { OnNearExit(c, other); };
    }

    GameEvent* bus = gameEvent;
    BuildingBuilderComponent* builder = nullptr;
    // Companions are looked up once and captured as raw pointers. One added to the entity later
    // receives nothing from this record until the next set-up, and the captured ones must live as
    // long as the callbacks do.
    if (entity.TryGetComponent(builder)) {
        auto reportRatio = [bus, builder, c] {
            bus->OnBuildBuildingPartly(builder, c->GetPaidRatio());
        };
        // The same report serves payments and reductions, so the builder's ratio can move in both
        // directions.
        c->OnPartlyPaid += reportRatio;
        c->OnPaidCountDecreased += reportRatio;
        c->OnAllPaid += [bus, builder] {
            bus->OnBuildBuildingCompletely(builder);
        };
        c->OnReset += [bus, builder] {
            bus->OnUnbuildBuilding(builder);
        };
    }
    UpgradeDotPoleShowerComponent* upgradeShower = nullptr;
    if (entity.TryGetComponent(upgradeShower)) {
        c->OnAllPaid += [bus, upgradeShower] {
            bus->OnActivateUpgradeDotPoleShower(upgradeShower);
        };
        c->OnReset += [bus, upgradeShower] {
            bus->OnDeactivateUpgradeDotPoleShower(upgradeShower);
        };
    }
    StaticDotPoleShowerComponent* staticShower = nullptr;
    if (entity.TryGetComponent(staticShower)) {
        c->OnAllPaid += [bus, staticShower] {
            bus->OnActivateStaticDotPoleShower(staticShower);
        };
        c->OnReset += [bus, staticShower] {
            bus->OnDeactivateStaticDotPoleShower(staticShower);
        };
    }
    ResConverterComponent* converter = nullptr;
    if (entity.TryGetComponent(converter)) {
        c->OnAllPaid += [bus, converter] {
            bus->OnActivateResConverter(converter);
        };
        c->OnReset += [bus, converter] {
            bus->OnDeactivateResConverter(converter);
        };
    }

    if (c->isInitiallyDetectable)
        EnableDetectable(c);
    else
        DisableDetectable(c);
}

void BuildingTransactorSystem::EnableDetectable(BuildingTransactorComponent* c) {
    // A paid point stays closed. Reset therefore has to zero the counts and clear isAllPaid before
    // it calls this.
    if (c->IsAllPaid()) return;
    // Overwriting the setting makes the change last: ResetRuntimeData copies it into isDetectable,
    // so a point enabled once comes back detectable in its next life.
    c->isInitiallyDetectable = true;
    c->isDetectable = true;
    SetCircleShown(c, true);
    // The triggers go on after isDetectable is set, because the enter handlers ignore a collector
    // while that flag is false.
    SetTriggersEnabled(c, true);
    if (c->isInitiallyShowDotPole) ShowResDotPole(c);
}

void BuildingTransactorSystem::DisableDetectable(BuildingTransactorComponent* c) {
    c->isDetectable = false;
    SetCircleShown(c, false);
    SetTriggersEnabled(c, false);
}

void BuildingTransactorSystem::OnFarEnter(BuildingTransactorComponent* c, engine::Collider& other) {
    Entity* e = EntityOf(other);
    ResCollectorComponent* collector = nullptr;
    if (!e || !e->TryGetComponent(collector)) return;
    // A collector is enough to bring up the sign; unlike OnNearEnter, no player input is required.
    // The paid check matters because completion leaves the triggers enabled.
    if (c->isDetectable && !c->IsAllPaid()) ShowResDotPole(c);
}

void BuildingTransactorSystem::OnFarExit(BuildingTransactorComponent* c, engine::Collider& other) {
    Entity* e = EntityOf(other);
    ResCollectorComponent* collector = nullptr;
    if (e && e->TryGetComponent(collector)) HideResDotPole(c);
}

void BuildingTransactorSystem::OnNearEnter(BuildingTransactorComponent* c, engine::Collider& other) {
    if (!c->isDetectable) return;
    Entity* e = EntityOf(other);
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    if (!e || !e->TryGetComponent(collector) || !e->TryGetComponent(input)) return;

    // With the default settings a player who is still steering gets 0.1 x 10 = 1 second, and one
    // who stands still gets 0.1. The value serves as the first wait and as the base for later
    // ones. The stop handler below replaces only the base, so a first wait already running is not
    // cut short.
    const float duration = input->isInputting ? c->slowdownCooldownDuration : c->transferCooldownBetweenDuration;
    c->currentTransferCooldownBetweenDuration = duration;
    StartTransaction(c, collector, duration);
    // A trigger switched on again around a player who stands in it enters him a second time
    // without an exit; his earlier handler goes so that only one is ever attached.
    if (c->handlePlayerStopInput != engine::DelegateToken{}) input->OnStopped -= c->handlePlayerStopInput;
    // The record goes with its holder; the handler does not write into it after that.
    engine::Ref<EntityComponent> holder(c->owner()->sceneObject->GetComponent<EntityComponent>());
    c->handlePlayerStopInput = input->OnStopped += [holder, c] {
        if (holder) c->currentTransferCooldownBetweenDuration = c->transferCooldownBetweenDuration;
    };
}

void BuildingTransactorSystem::OnNearExit(BuildingTransactorComponent* c, engine::Collider& other) {
    Entity* e = EntityOf(other);
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    // Only the collector that is paying can end the stay. The comparison has to come before
    // StopTransaction, which clears currentCollector.
    if (!e || !e->TryGetComponent(collector) || collector != c->currentCollector || !e->TryGetComponent(input))
        return;
    StopTransaction(c);
    input->OnStopped -= c->handlePlayerStopInput;
    c->handlePlayerStopInput = engine::DelegateToken{};
}

void BuildingTransactorSystem::StartTransaction(BuildingTransactorComponent* c, ResCollectorComponent* collector,
                                                float duration) {
    // A repeated entry during a stay keeps the collector, the running wait and the payment count,
    // although OnNearEnter has already replaced the base interval.
    if (c->isTransacting) return;
    c->currentCollector = collector;
    c->isTransacting = true;
    c->transferCooldownBetween = duration;
    c->currentPayCount = 0;
    c->currentDesiredPayItemCount = 1;
}

void BuildingTransactorSystem::StopTransaction(BuildingTransactorComponent* c) {
    c->isTransacting = false;
    c->currentCollector = nullptr;
}

// The k-th payment of a stay sets the wait before the next one to D - A x (k - 1); once that
// reaches the floor, every payment of the stay moves up to maxDesiredPayItemCount units.
void BuildingTransactorSystem::DecreaseCooldownToPay(BuildingTransactorComponent* c, float deltaTime) {
    if (!c->isTransacting || !c->currentCollector) return;
    c->transferCooldownBetween -= deltaTime;
    // A wait of exactly 0 lasts until the next update. Time beyond the end of the wait is dropped
    // when the new one is set, so a long frame still makes a single payment.
    if (c->transferCooldownBetween >= 0.0f) return;
    c->transferCooldownBetween =
        c->currentTransferCooldownBetweenDuration - c->transferAccelerator * static_cast<float>(c->currentPayCount);
    // With a base of 0.1 and an accelerator of 0.001, a pay count of 99 still leaves 0.001
    // seconds; at 100 the difference is about 0, so the floor applies and the larger amount starts
    // with that payment.
    if (c->transferCooldownBetween < BuildingTransactorComponent::MIN_COOLDOWN_BETWEEN_DURATION) {
        c->transferCooldownBetween = BuildingTransactorComponent::MIN_COOLDOWN_BETWEEN_DURATION;
        c->currentDesiredPayItemCount = c->maxDesiredPayItemCount;
    }
    // Counts elapsed waits, not units or successful payments: the interval keeps shrinking while
    // the player stands there with nothing the prices accept.
    c->currentPayCount += 1;
    Pay(c);
}

void BuildingTransactorSystem::Pay(BuildingTransactorComponent* c) {
    ResCollectorComponent* collector = c->currentCollector;
    // The stay goes on after completion while the player remains in the trigger; this check is
    // what keeps it from taking more items.
    if (!collector || c->IsAllPaid()) return;

    // The first unpaid price whose item the player carries. A payment takes what he holds when
    // that is less than the desired amount: asking for more than he has would stall the stay.
    Price* chosen = nullptr;
    int amount = 0;
    for (Price& p : c->prices) {
        const int owed = p.Count() - p.paidCount;
        if (owed <= 0) continue;
        const ResRuntime* entry = collector->FindItem(p.Item());
        if (!entry || entry->count < 1) continue;
        chosen = &p;
        // The smallest of the three limits wins: with 5 desired, 3 owed and 8 carried, 3 units
        // move. The checks above leave owed and carried at 1 or more, so the price cannot be
        // overpaid.
        amount = std::min({c->currentDesiredPayItemCount, owed, entry->count});
        break;
    }
    if (!chosen) return;

    ResItem* item = chosen->Item();
    // Raised before the callbacks and the sign update below, so the reported ratio and the shown
    // counters already include this payment.
    chosen->paidCount += amount;
    GameEvent& bus = *gameEvent;
    if (Slotter* slotter = c->slotter.get()) {
        bus.OnDecreaseCollectorItemWithSlotter(collector, item, amount, slotter);
    } else if (bus.OnDecreaseCollectorItem) {
        bus.OnDecreaseCollectorItem(collector, item, amount);
    }

    if (c->OnPartlyPaid) c->OnPartlyPaid();
    c->onPartlyPaidEditorEvent.Invoke();
    UpdateResDotPole(c);
    bus.OnVibrate(HapticsType::Light);
    bus.OnPlaySFXGive();

    if (c->transferDuration > 0.0f && item && item->DisplayModel()) {
        // The flight starts at the collector's current collect position, or at its owner's
        // transform when that yields nothing. With neither, the payment stands but no model flies.
        // One model flies per payment, whatever the amount.
        const engine::Transform* from = collector->GetCurrentCollectPos ? collector->GetCurrentCollectPos() : nullptr;
        if (!from && collector->owner()) from = collector->owner()->transform;
        if (from) SpawnTransferModelAndAnimation(c, item->DisplayModel(), from->position());
    }

    if (c->AreAllPricesPaid()) PayAll(c);
}

void BuildingTransactorSystem::SpawnTransferModelAndAnimation(BuildingTransactorComponent* c, EntityComponent* model,
                                                              engine::Vector3 start) {
    GameEvent* bus = gameEvent;
    Entity* e = bus->OnSpawnEntityFromPool(model);
    if (!e) return;
    // The model is placed before it is initialised, so initialisation already finds it at the
    // start of the flight.
    e->transform->set_position(start);
    bus->OnInitializeEntity(e);

    const float range = BuildingTransactorComponent::END_POS_RANDOM_RANGE;
    const engine::Vector3 end = (c->endPos ? c->endPos->position() : OwnPosition(c)) +
                                corvash::MathUtility::GetRandomVector3(engine::Vector3(range, range, range));
    // Captures the bus and the spawned entity but not the pay point, so handing the model back
    // does not read the record. The object is switched off before the entity is uninitialised.
    auto onLanded = [bus, e](engine::Transform* model) {
        if (!model) return;
        e->sceneObject->SetActive(false);
        bus->OnUninitializeEntity(e);
    };
    c->transferAnimations.emplace_back(*e->transform, end, c->transferDuration, c->transferPosCurve,
                                       c->transferPosCurveExtraY, c->transferScaleCurve, onLanded, 0.0f);
}

void BuildingTransactorSystem::UpdateTransactionAnimations(BuildingTransactorComponent* c, float deltaTime) {
    auto& flights = c->transferAnimations;
    for (Flight& flight : flights) flight.Update(deltaTime);
    // Walking from the back keeps the indexes valid: erasing an element shifts only those behind
    // it, which have already been checked.
    for (size_t i = flights.size(); i-- > 0;)
        if (flights[i].IsFinished()) flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(i));
}

void BuildingTransactorSystem::PayAll(BuildingTransactorComponent* c) {
    // The sign is removed first, so anything that updates it during the callbacks below finds none
    // and does nothing.
    RemoveResDotPole(c);
    SpawnCompletedVFX(c);
    // Handlers run while the isAllPaid field is still false; those that need the answer at this
    // point should call IsAllPaid(), which also looks at the counts.
    if (c->OnAllPaid) c->OnAllPaid();
    c->isAllPaid = true;
    c->onAllPaidEditorEvent.Invoke();
    SetCircleShown(c, false);
    gameEvent->OnPlaySFXComplete();
}

void BuildingTransactorSystem::SpawnCompletedVFX(BuildingTransactorComponent* c) {
    if (!c->completedVFXPrefab || !gameEvent->OnDelayInvoke) return;
    GameEvent* bus = gameEvent;
    // The prefab and the position are copied because the effect fires later: the position is fixed
    // at completion, and the delayed call does not touch the record. The prefab reference is
    // tested again when the delay ends.
    const engine::Ref<EntityComponent> prefab = c->completedVFXPrefab;
    const engine::Vector3 pos = (c->resDotPolePos ? c->resDotPolePos->position() : OwnPosition(c)) +
                                c->completeVFXPosOffset;
    bus->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(c->delayCompleteVFX, [bus, prefab, pos] {
        if (!prefab) return;
        Entity* vfx = bus->OnSpawnEntityFromPool(prefab.get());
        if (!vfx) return;
        vfx->transform->set_position(pos);
        bus->OnInitializeEntity(vfx);
    }));
}

void BuildingTransactorSystem::Reset(BuildingTransactorComponent* c) {
    for (Price& p : c->prices) p.paidCount = 0;
    // isTransacting and currentCollector are left alone, so a player still in the trigger carries
    // on paying. With the wait at 0, the next update with a positive delta attempts a payment at
    // once, from a fresh pay count and an amount of 1.
    c->transferCooldownBetween = 0.0f;
    c->isAllPaid = false;
    c->currentTransferCooldownBetweenDuration = c->transferCooldownBetweenDuration;
    c->currentPayCount = 0;
    c->currentDesiredPayItemCount = 1;
    if (c->OnReset) c->OnReset();
    EnableDetectable(c);
    // Shown whether or not a collector is near, and regardless of isInitiallyShowDotPole.
    ShowResDotPole(c);
}

void BuildingTransactorSystem::ReduceAnyPaidCount(BuildingTransactorComponent* c, int count) {
    if (c->IsAllPaid()) return;
    for (Price& p : c->prices) {
        if (p.paidCount <= 0) continue;
        // Only the first price with something paid is reduced, and the rest of the reduction is
        // not carried over: taking 5 from a price with 3 paid leaves 0 and the next price
        // untouched.
        p.paidCount = std::max(0, p.paidCount - count);
        if (c->OnPaidCountDecreased) c->OnPaidCountDecreased();
        UpdateResDotPole(c);
        return;
    }
}

void BuildingTransactorSystem::AddPriceMultiplier(BuildingTransactorComponent* c, int key, float multiplier) {
    // A price with useFormula off stores the multiplier but its Count() ignores it. Reset keeps
    // the multipliers, while ResetRuntimeData replaces the formulas that hold them.
    for (Price& p : c->prices) p.priceFormula.AddMultiplier(key, multiplier);
}

void BuildingTransactorSystem::RemovePriceMultiplier(BuildingTransactorComponent* c, int key) {
    for (Price& p : c->prices) p.priceFormula.RemoveMultiplier(key);
}

void BuildingTransactorSystem::ShowResDotPole(BuildingTransactorComponent* c) {
    if (!c->resDotPolePos) return;
    GameEvent& bus = *gameEvent;
    // The sign is spawned on first use and kept while hidden, so later calls reuse it until
    // RemoveResDotPole drops the pointer.
    if (!c->resDotPole) {
        if (EntityComponent* prefab = c->resDotPolePrefab.get())
            c->resDotPole = bus.OnSpawnCustomResDotPole(prefab);
        else
            c->resDotPole = bus.OnSpawnResDotPole();
    }
    if (!c->resDotPole) return;
    // The contents are filled in before the sign is shown, so it does not appear with the counters
    // of an earlier visit.
    bus.OnUpdateResDotPole(c->resDotPole, FillResDotPoleData(c));
    bus.OnShowResDotPole(c->resDotPole);
}

void BuildingTransactorSystem::HideResDotPole(BuildingTransactorComponent* c) {
    if (c->resDotPole && gameEvent->OnHideResDotPole) gameEvent->OnHideResDotPole(c->resDotPole);
}

void BuildingTransactorSystem::UpdateResDotPole(BuildingTransactorComponent* c) {
    if (!c->resDotPole) return;
    GameEvent& bus = *gameEvent;
    bus.OnUpdateResDotPole(c->resDotPole, FillResDotPoleData(c));
    bus.OnBeatResDotPole(c->resDotPole);
}

const ResDotPoleData& BuildingTransactorSystem::FillResDotPoleData(
    const BuildingTransactorComponent* c) {
    // One buffer is shared by all pay points: the returned reference holds this record's data only
    // until the next call, so it should be used at once and not stored.
    ResDotPoleData& d = resDotPoleData;
    d.Target = c->resDotPolePos.get();
    d.Title = c->resDotPoleTitle;
    d.Counters.clear();
    for (const Price& p : c->prices) d.Counters.emplace_back(p.Item(), p.paidCount, p.Count());
    return d;
}

void BuildingTransactorSystem::RemoveResDotPole(BuildingTransactorComponent* c) {
    if (!c->resDotPole) return;
    gameEvent->OnRemoveResDotPole_Completed(c->resDotPole);
    c->resDotPole = nullptr;
}

// Gives null before Load has run or when no entry has the id; with duplicate ids the first entry
// wins. The pointer leads into the save list itself, so callers should not hold it while the list
// grows.
SaveData::BuildingTransactorData* BuildingTransactorSystem::FindSaveData(const std::string& id) const {
    if (!buildingTransactorSaveDatas) return nullptr;
    for (SaveData::BuildingTransactorData& r : *buildingTransactorSaveDatas)
        if (r.ID() == id) return &r;
    return nullptr;
}

void BuildingTransactorSystem::LoadToComponent(BuildingTransactorComponent* c) {
    if (!c->isSaveable || c->id.empty()) return;
    const SaveData::BuildingTransactorData* record = FindSaveData(c->id);
    if (!record) return;
    // Saved entries follow the prices one for one, so the k-th entry of an item belongs to the
    // k-th price of that item; each price takes at most one entry.
    std::vector<bool> loaded(c->prices.size(), false);
    // With two prices of the same item and saved counts 5 and 2, the first price takes 5 and is
    // marked, so 2 goes to the second. Entries whose item no longer has a price are ignored.
    for (const SaveData::ResCountData& saved : record->PaidPrices())
        for (size_t i = 0; i < c->prices.size(); ++i) {
            const ResItem* item = c->prices[i].Item();
            if (loaded[i] || !item || item->ID() != saved.ID()) continue;
            c->prices[i].paidCount = saved.Count();
            loaded[i] = true;
            break;
        }
    c->isAllPaid = record->IsPaid() || c->AreAllPricesPaid();
}

// A restored paid state unlocks what completion unlocked, whether the saved counts cover the
// prices or not: counts paid under a lower price fall short of a price raised since (a state
// restored at the start of the game meets the map's raise already applied, without the card
// factor that lowered it), and migrated saves mark every started payment as paid. The builder
// restores its own state.
void BuildingTransactorSystem::ApplyCurrentPaidPrices(BuildingTransactorComponent* c) {
    // An empty price list counts as paid here, so a record without prices also takes the unlocking
    // path below.
    if (!c->IsAllPaid()) {
        SetCircleShown(c, c->isDetectable);
        return;
    }
    SetCircleShown(c, false);
    // A sign shown on becoming detectable, before the paid state arrived, has nothing to ask.
    HideResDotPole(c);
    GameEvent& bus = *gameEvent;
    // The companions are activated directly instead of through OnAllPaid, which would also tell
    // the builder that it has just been completed. The completion effect and sound are likewise
    // not repeated on a restore.
    if (Entity* e = c->owner()) {
        StaticDotPoleShowerComponent* staticShower = nullptr;
        if (e->TryGetComponent(staticShower) && bus.OnActivateStaticDotPoleShower)
            bus.OnActivateStaticDotPoleShower(staticShower);
        UpgradeDotPoleShowerComponent* upgradeShower = nullptr;
        if (e->TryGetComponent(upgradeShower) && bus.OnActivateUpgradeDotPoleShower)
            bus.OnActivateUpgradeDotPoleShower(upgradeShower);
        ResConverterComponent* converter = nullptr;
        if (e->TryGetComponent(converter) && bus.OnActivateResConverter) bus.OnActivateResConverter(converter);
    }
    c->onAllPaidEditorEvent.Invoke();
}

void BuildingTransactorSystem::SaveFromComponent(BuildingTransactorComponent* c) {
    if (!c->isSaveable || c->id.empty() || !buildingTransactorSaveDatas) return;
    paidPrices.clear();
    // A price without an item is written with an empty id instead of being left out, which keeps
    // the saved entries in step with the price list.
    for (const Price& p : c->prices) paidPrices.emplace_back(p.Item() ? p.Item()->ID() : std::string(), p.paidCount);
    if (SaveData::BuildingTransactorData* record = FindSaveData(c->id))
        record->Set(paidPrices, c->isAllPaid);
    else
        buildingTransactorSaveDatas->emplace_back(c->id, paidPrices, c->isAllPaid);
}

}  // namespace game
