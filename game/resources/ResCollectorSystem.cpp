/*
 * Turns pick-up contacts and inventory requests from the event bus into changes of each
 * collector's item list, and tells the counters, quests, pop-ups, features and back stack about
 * them. Load must run before components are set up, because setup fills the list from the records
 * Load keeps; StartGame then shows what was restored. A touched drop goes through the weight and
 * capacity checks to Collect, and from there to Increase, where event credits arrive too. Payments
 * go through Decrease. Both change the count first and notify afterwards, so listeners see the new
 * state. Save writes the player's list back.
 */
#include "game/resources/ResCollectorSystem.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/RecordHandle.h"
#include "game/machines/VehicleExcavatorComponent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/resources/DynamicResDrop.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/Slotter.h"
#include "game/services/HapticsType.h"
#include "game/ui/PopUpUISystem.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

namespace {

using ResCollectorClasses::ResSaveMode;

// A collected drop whose flight would start sooner than this starts at once.
constexpr float MIN_COLLECT_DELAY = 0.05f;

// True for a row of any mode, None included. GetCapacityUse relies on this to leave such items out
// of the capacity sum.
bool HasSaveSetting(const ResCollectorComponent& c, const ResItem* item) {
    for (const auto& row : c.resSaveSettings)
        if (row.item == item) return true;
    return false;
}

// Runs the call on each feature in list order and skips null slots. It iterates the live vector,
// so a call must not add or remove features.
template <class F>
void ForEachFeature(ResCollectorComponent& c, F&& call) {
    for (auto& feature : c.features)
        if (feature) call(*feature);
}

// The points the carried models of a drop's units fly in from.
std::vector<engine::Transform*> ModelPositions(const ResDropComponent& drop) {
    // Null transforms are dropped, so the result can be shorter than the drop's item count or its
    // own position list.
    std::vector<engine::Transform*> from;
    from.reserve(drop.multiModelPos.size());
    for (const auto& t : drop.multiModelPos)
        if (t) from.push_back(t.get());
    return from;
}

// Falls back to the world origin when the collector has no entity or transform, so callers need no
// null check.
engine::Vector3 PositionOf(const ResCollectorComponent& c) {
    Entity* e = c.owner();
    return e && e->transform ? e->transform->position() : engine::Vector3();
}

// Screen point of a world position, measured from the screen centre in pixels.
engine::Vector2 ScreenOffset(const engine::Vector3& worldPos) {
    // Without a main camera the offset is zero, which places a pop-up at the screen centre.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector2();
    const engine::Vector3 p = camera->WorldToScreenPoint(worldPos);
    // The halves are integer divisions. On a 1080 by 1920 screen the point (700, 1000) becomes
    // (160, 40).
    return engine::Vector2(p.x - static_cast<float>(engine::Screen::width() / 2),
                           p.y - static_cast<float>(engine::Screen::height() / 2));
}

}  // namespace

// Other code reaches this system through these bus entries, and so do some of its own methods: the
// list versions raise the single-item event for each row, and DoesCollectorHaveItems asks through
// DoesCollectorHaveItem. Both entries of such a pair have to be registered for the list version to
// work.
void ResCollectorSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResCollectorComponentGroup>();
    chunk = ConnectSetup<&ResCollectorSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));

    GameEvent& e = *gameEvent;
    Assign(e.OnActivateResCollector, engine::Bind<&ResCollectorSystem::OnActivateResCollector>(this));
    Assign(e.OnDeactivateResCollector, engine::Bind<&ResCollectorSystem::OnDeactivateResCollector>(this));
    Connect(e.OnIncreaseCollectorItem, engine::Bind<&ResCollectorSystem::OnIncreaseCollectorItem>(this));
    Connect(e.OnIncreaseCollectorItems, engine::Bind<&ResCollectorSystem::OnIncreaseCollectorItems>(this));
    Connect(e.OnIncreaseCollectorItemWithPos, engine::Bind<&ResCollectorSystem::OnIncreaseCollectorItemWithPos>(this));
    Connect(e.OnIncreaseCollectorItemWithDelay,
            engine::Bind<&ResCollectorSystem::OnIncreaseCollectorItemWithDelay>(this));
    Connect(e.OnDecreaseCollectorItem, engine::Bind<&ResCollectorSystem::OnDecreaseCollectorItem>(this));
    Connect(e.OnDecreaseCollectorItemWithSlotter,
            engine::Bind<&ResCollectorSystem::OnDecreaseCollectorItemWithSlotter>(this));
    Connect(e.OnDecreaseCollectorItems, engine::Bind<&ResCollectorSystem::OnDecreaseCollectorItems>(this));
    Assign(e.DoesCollectorHaveItem, engine::Bind<&ResCollectorSystem::DoesCollectorHaveItem>(this));
    Assign(e.DoesCollectorHaveItems, engine::Bind<&ResCollectorSystem::DoesCollectorHaveItems>(this));
    Assign(e.GetCollectorResItemWithValue, engine::Bind<&ResCollectorSystem::GetCollectorResItemWithValue>(this));
    Assign(e.GetCollectorResCount, engine::Bind<&ResCollectorSystem::GetCollectorResCount>(this));
    Assign(e.GetCollectorAllResCounts, engine::Bind<&ResCollectorSystem::GetCollectorAllResCounts>(this));
    Assign(e.GetRemainingCapacity, engine::Bind<&ResCollectorSystem::GetRemainingCapacity>(this));
    Assign(e.GetPlayerResCollector, engine::Bind<&ResCollectorSystem::GetPlayerResCollector>(this));
    Assign(e.IsCollectableByResCollector, engine::Bind<&ResCollectorSystem::IsCollectableByResCollector>(this));
    Connect(e.OnResetResCollectorResRuntime, engine::Bind<&ResCollectorSystem::ResetResRuntime>(this));
    Connect(e.OnSetResCollectorCollider, engine::Bind<&ResCollectorSystem::OnSetResCollectorCollider>(this));
    Assign(e.OnAddResCollectorMaxWeightIncrement,
           engine::Bind<&ResCollectorSystem::OnAddResCollectorMaxWeightIncrement>(this));
    Assign(e.OnRemoveResCollectorMaxWeightIncrement,
           engine::Bind<&ResCollectorSystem::OnRemoveResCollectorMaxWeightIncrement>(this));
    Assign(e.OnAddResCollectorMaxCapacityIncrement,
           engine::Bind<&ResCollectorSystem::OnAddResCollectorMaxCapacityIncrement>(this));
    Assign(e.OnRemoveResCollectorMaxCapacityIncrement,
           engine::Bind<&ResCollectorSystem::OnRemoveResCollectorMaxCapacityIncrement>(this));
    Assign(e.OnAddResCollectorColliderScaleIncrement,
           engine::Bind<&ResCollectorSystem::OnAddResCollectorColliderScaleIncrement>(this));
    Assign(e.OnRemoveResCollectorColliderScaleIncrement,
           engine::Bind<&ResCollectorSystem::OnRemoveResCollectorColliderScaleIncrement>(this));
}

void ResCollectorSystem::OnActivateResCollector(ResCollectorComponent* c) {
    if (c) c->isActive = true;
}

void ResCollectorSystem::OnDeactivateResCollector(ResCollectorComponent* c) {
    if (c) c->isActive = false;
}

void ResCollectorSystem::OnIncreaseCollectorItem(ResCollectorComponent* c, ResItem* item, int n) {
    if (c) Increase(c, item, n, PositionOf(*c), nullptr);
}

void ResCollectorSystem::OnIncreaseCollectorItems(ResCollectorComponent* c, const std::vector<ResCount>& counts) {
    if (!c) return;
    // Each row goes out as its own event, so it gets its own pop-up, vibration and feature calls,
    // and other listeners of the single-item event hear it as well.
    for (const ResCount& rc : counts) gameEvent->OnIncreaseCollectorItem(c, rc.item, rc.count);
}

void ResCollectorSystem::OnIncreaseCollectorItemWithPos(ResCollectorComponent* c, ResItem* item, int n,
                                                        engine::Vector3 pos) {
    if (c) Increase(c, item, n, pos, nullptr);
}

void ResCollectorSystem::OnIncreaseCollectorItemWithDelay(ResCollectorComponent* c, ResItem* item, int n,
                                                          float delay) {
    // The collector is held by a handle rather than a raw pointer, because it may be gone when the
    // delay ends; the credit is then dropped. The credit goes back through the bus, so it behaves
    // like an undelayed one.
    if (!c || !gameEvent->OnDelayInvoke) return;
    gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
        delay, [this, collector = RecordHandle<ResCollectorComponent>(c), item, n] {
            if (ResCollectorComponent* now = collector.get()) gameEvent->OnIncreaseCollectorItem(now, item, n);
        }));
}

void ResCollectorSystem::OnDecreaseCollectorItem(ResCollectorComponent* c, ResItem* item, int n) {
    if (c) Decrease(c, item, n, nullptr, false);
}

void ResCollectorSystem::OnDecreaseCollectorItemWithSlotter(ResCollectorComponent* c, ResItem* item, int n,
                                                            Slotter* slotter) {
    // The true flag picks the slotter callback even if the slotter is null; Decrease does not
    // infer the choice from the pointer.
    if (c) Decrease(c, item, n, slotter, true);
}

void ResCollectorSystem::OnDecreaseCollectorItems(ResCollectorComponent* c, const std::vector<ResCount>& counts) {
    if (!c) return;
    for (const ResCount& rc : counts) gameEvent->OnDecreaseCollectorItem(c, rc.item, rc.count);
}

bool ResCollectorSystem::DoesCollectorHaveItem(ResCollectorComponent* c, ResCount asked) {
    // Asking for nothing succeeds before the collector is looked at, so a free price is met even
    // with a null collector.
    if (asked.count <= 0) return true;
    if (!c) return false;
    const ResRuntime* entry = c->FindItem(asked.item);
    return entry && entry->count >= asked.count;
}

// Stops at the first row that is not met. An empty list counts as met.
bool ResCollectorSystem::DoesCollectorHaveItems(ResCollectorComponent* c, const std::vector<ResCount>& asked) {
    for (const ResCount& rc : asked)
        if (!gameEvent->DoesCollectorHaveItem(c, rc)) return false;
    return true;
}

// Looks for a held item, other than the asked one, that can stand in for it, and takes the first
// match in list order. The held count is not multiplied in: for an asked 5, an item of value 3 is
// passed over even with 10 held, while one of value 6 matches with a single unit. The returned
// count is the asked 5, not the number held. An empty ResCount means no match.
ResCount ResCollectorSystem::GetCollectorResItemWithValue(ResCollectorComponent* c, ResCount value) {
    if (!c) return ResCount();
    for (const ResRuntime& entry : c->currentItems)
        if (entry.count > 0 && entry.item && entry.item != value.item &&
            entry.item->GetResValue(value.item) >= value.count)
            return ResCount(entry.item, value.count);
    return ResCount();
}

int ResCollectorSystem::GetCollectorResCount(ResCollectorComponent* c, ResItem* item) {
    const ResRuntime* entry = c ? c->FindItem(item) : nullptr;
    return entry ? entry->count : 0;
}

// Entries at zero are included, since Decrease keeps an entry after its last unit is gone.
std::vector<ResCount> ResCollectorSystem::GetCollectorAllResCounts(ResCollectorComponent* c) {
    std::vector<ResCount> out;
    if (!c) return out;
    out.reserve(c->currentItems.size());
    for (const ResRuntime& entry : c->currentItems) out.emplace_back(entry);
    return out;
}

// Can be negative: credits made through events skip the capacity check, and an increment can be
// removed while the collector is full. With a limit of 20 and a use of 26 the result is -6.
int ResCollectorSystem::GetRemainingCapacity(ResCollectorComponent* c) {
    return c ? c->maxCapacityFormula.CurrentValue() - GetCapacityUse(*c) : 0;
}

void ResCollectorSystem::OnSetResCollectorCollider(ResCollectorComponent* c, engine::Vector3 center,
                                                   engine::Vector3 size) {
    if (!c || !c->collider) return;
    // Only a box collider has a centre and size to set; a collider of another shape is left as it
    // is.
    if (auto* box = dynamic_cast<engine::BoxCollider*>(c->collider->Collider())) {
        box->center = center;
        box->size = size;
    }
}

// The key names the increment so that it can be taken back later. Features are not told about a
// weight change; the new limit takes effect at the next IsCollectableByResCollector call.
void ResCollectorSystem::OnAddResCollectorMaxWeightIncrement(ResCollectorComponent* c, int key, int amount) {
    if (c) c->maxWeightFormula.AddIncrement(key, amount);
}

void ResCollectorSystem::OnRemoveResCollectorMaxWeightIncrement(ResCollectorComponent* c, int key) {
    if (c) c->maxWeightFormula.RemoveIncrement(key);
}

void ResCollectorSystem::OnAddResCollectorMaxCapacityIncrement(ResCollectorComponent* c, int key, int amount) {
    if (!c) return;
    c->maxCapacityFormula.AddIncrement(key, amount);
    // Must follow the formula change, since the limit passed to the features is read from the
    // formula.
    NotifyMaxCapacityChanged(*c);
}

void ResCollectorSystem::OnRemoveResCollectorMaxCapacityIncrement(ResCollectorComponent* c, int key) {
    if (!c) return;
    c->maxCapacityFormula.RemoveIncrement(key);
    NotifyMaxCapacityChanged(*c);
}

void ResCollectorSystem::OnAddResCollectorColliderScaleIncrement(ResCollectorComponent* c, int key, float value) {
    if (!c) return;
    c->colliderScaleFormula.AddMultiplier(key, value);
    ApplyColliderScale(c);
}

void ResCollectorSystem::OnRemoveResCollectorColliderScaleIncrement(ResCollectorComponent* c, int key) {
    if (!c) return;
    c->colliderScaleFormula.RemoveMultiplier(key);
    ApplyColliderScale(c);
}

void ResCollectorSystem::NotifyMaxCapacityChanged(ResCollectorComponent& c) {
    const int use = GetCapacityUse(c), limit = c.maxCapacityFormula.CurrentValue();
    ForEachFeature(c, [&](ResCollectorFeatures::Feature& f) { f.OnCurrentMaxCapacityChanged(use, limit); });
}

// Keeps a pointer into the save data, not a copy, so that object has to outlive this system's use
// of it. OnSetupComponent reads the records through it and Save overwrites them.
void ResCollectorSystem::Load(SaveData& saveData) { resSaveDatas = &saveData.Res(); }

// Puts the component in a known state before anything is attached: formulas rebuilt from the base
// values, the list emptied, callbacks cleared. Then come the saved items, the callbacks of
// neighbouring components, and last the features. The order matters, as later steps build on
// earlier ones.
void ResCollectorSystem::OnSetupComponent(ComponentGroup* group) {
    ResCollectorComponent* c = static_cast<ResCollectorComponentGroup*>(group)->data1;
    Entity* entity = group->entity;

    c->isActive = c->isInitiallyActive;
    // The unscaled reference that ApplyColliderScale multiplies, so it has to be taken before any
    // scale is applied.
    c->baseColliderScale = c->collider ? c->collider->transform().localScale() : engine::Vector3::one();
    c->maxWeightFormula = FormulaInt_Incrementer(c->baseMaxWeight);
    c->maxCapacityFormula = FormulaInt_Incrementer(c->baseMaxCapacity);
    c->colliderScaleFormula = FormulaFloat_Multiplier(1.0f, 0.0001f);
    c->currentItems.clear();
    c->OnIncreased = nullptr;
    c->OnIncreasedByResDrop = nullptr;
    c->OnIncreasedByDynamicResDrop = nullptr;
    c->OnDecreased = nullptr;
    c->OnDecreasedWithSlotter = nullptr;
    c->OnApplyBuff = nullptr;
    if (!c->defaultCollectPos && entity->transform) c->defaultCollectPos = entity->transform;
    // Default target for collected drops. WireStack replaces it when the entity carries a stack.
    c->GetCurrentCollectPos = [c] { return c->defaultCollectPos.get(); };

    if (c->collider) {
        // Clearing first keeps a repeated setup from leaving two handlers, which would process one
        // contact twice.
        c->collider->ClearEvents();
        c->collider->OnTriggerEnterEvent += [this, c](engine::Collider& other) { OnPickUpTriggerEnter(c, other); };
    }

    // Restores without raising events, so no pop-up, quest or feature reacts to loaded items.
    // Records whose id is not in resItemList are skipped, and a collector without that list starts
    // empty.
    if (resSaveDatas && c->resItemList) {
        for (const SaveData::ResData& record : *resSaveDatas) {
            ResItem* item = nullptr;
            if (c->resItemList->TryGet(record.ID(), item)) c->currentItems.emplace_back(item, record.Count());
        }
    }

    ResDropDisplayerComponent* stack = nullptr;
    if (entity->TryGetComponent(stack)) WireStack(c, stack);

    BuffApplierComponent* applier = nullptr;
    if (entity->TryGetComponent(applier))
        c->OnApplyBuff = [this, applier](BuffContainer* buff) { gameEvent->OnApplyBuff(applier, buff, std::nullopt); };

    VehicleExcavatorComponent* excavator = nullptr;
    // Added with += and placed after WireStack on purpose of order: WireStack assigns OnDecreased
    // outright and would wipe this handler if it ran later. Payments made with a slotter use the
    // other callback and do not shake.
    if (entity->TryGetComponent(excavator))
        c->OnDecreased += [this, excavator](ResItem*, int) { gameEvent->OnPlayDropShakeAnimation(excavator); };

    // Runs last so that a feature's Setup finds the restored items, the formulas and the callbacks
    // in place. Bind comes before Setup to give the feature its collector and the bus.
    ForEachFeature(*c, [&](ResCollectorFeatures::Feature& f) {
        f.Bind(c, gameEvent);
        f.Setup();
    });
}

// The stack on the entity's back shows what it carries: credits grow in place, picked-up drops
// fly in from where their models were, payments leave newest first, and the next drop heads for
// the stack's next vacant slot.
void ResCollectorSystem::WireStack(ResCollectorComponent* c, ResDropDisplayerComponent* stack) {
    using Parameters = ResDropDisplayerParameters;
    // A local copy lets the lambdas capture the bus pointer by value without capturing this.
    GameEvent* bus = gameEvent;
    // The animation defaults are read from the stack at each credit, so changes to them after
    // setup still count.
    c->OnIncreased = [bus, stack](ResItem* item, int n) {
        bus->OnAddToResDropDisplayer(stack,
                                     Parameters::AddParameters_ScaleAnimated(item, n, stack->defaultScaleAnimationDelay,
                                                                             stack->defaultScaleAnimationDuration,
                                                                             stack->defaultScaleAnimationCurve));
    };
    // Reads item, count, model positions and curves from the drop during the call, so the drop
    // must still be in the state it was collected in.
    c->OnIncreasedByResDrop = [bus, stack](ResDropComponent* drop) {
        const auto& collect = drop->animationCollect;
        bus->OnAddToResDropDisplayer(stack, Parameters::AddParameters_PosAnimated(
                                                drop->item, drop->itemCount, ModelPositions(*drop), collect.Duration(),
                                                collect.CurvePos(), collect.CurvePosExtraY()));
    };
    c->OnIncreasedByDynamicResDrop = [bus, stack](ResDropComponent* drop, engine::MeshRenderer* renderer,
                                                  engine::MeshFilter* filter, engine::Vector3 initialScale) {
        const auto& collect = drop->animationCollect;
        bus->OnAddToResDropDisplayer(stack, Parameters::AddParameters_DynamicPosAnimated(
                                                drop->item, drop->itemCount, ModelPositions(*drop), collect.Duration(),
                                                collect.CurvePos(), collect.CurvePosExtraY(), renderer, filter,
                                                initialScale));
    };
    c->OnDecreased = [bus, stack](ResItem* item, int n) {
        bus->OnRemoveFromResDropDisplayer(stack, Parameters::RemoveParameters(item, n, nullptr));
    };
    c->OnDecreasedWithSlotter = [bus, stack](ResItem* item, int n, Slotter* slotter) {
        bus->OnRemoveFromResDropDisplayer(stack, Parameters::RemoveParameters(item, n, slotter));
    };
    // Evaluated at every call, so each drop gets the slot that is vacant at that moment. A stack
    // without a slotter falls back to the default position.
    c->GetCurrentCollectPos = [c, stack]() -> engine::Transform* {
        if (Slotter* slotter = stack->slotter.get()) return slotter->GetVacantSlot().Transform.get();
        return c->defaultCollectPos.get();
    };
}

void ResCollectorSystem::StartGame() {
    entityManager->Foreach<ResCollectorComponentGroup>([this](ResCollectorComponentGroup& group) {
        const ResCollectorComponent& c = *group.data1;
        // Panels are raised before the stack is looked up, so a collector without a stack still
        // shows its counts.
        for (const ResRuntime& entry : c.currentItems)
            if (entry.count > 0) gameEvent->OnSpawnAndUpdateResCountPanel(entry.item, entry.count);
        ResDropDisplayerComponent* stack = nullptr;
        // Ends the work for this group only; the iteration goes on with the next one.
        if (!group.entity->TryGetComponent(stack)) return;
        // The loaded inventory appears on the back at once, without animation.
        for (const ResRuntime& entry : c.currentItems)
            if (entry.count > 0)
                gameEvent->OnAddToResDropDisplayer(stack,
                                                   ResDropDisplayerParameters::AddParameters(entry.item, entry.count));
    });
}

void ResCollectorSystem::OnPickUpTriggerEnter(ResCollectorComponent* c, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner()) return;
    ResDropComponent* drop = nullptr;
    if (!holder->owner()->TryGetComponent(drop)) return;
    // The plain flags are tested first because IsCollectableByResCollector makes the features
    // react. An inactive collector or a locked drop therefore causes no bubble or face change.
    if (!drop->canBeCollected || !c->isActive || !IsCollectableByResCollector(c, drop)) return;
    Collect(c, drop);
}

// More than a query: each call tells the features the outcome, so asking through the bus also
// triggers their reactions. A refusal for weight returns before the capacity step, so one call
// never reports both refusals.
bool ResCollectorSystem::IsCollectableByResCollector(ResCollectorComponent* c, ResDropComponent* drop) {
    if (!c || !drop) return false;
    const ResItem* item = drop->item;
    const int weight = item ? item->GetResMetaInt(c->resMetaWeight) : 0;
    // Compares the weight of one unit, whatever the drop's count. Equality passes: a limit of 5
    // accepts a weight of 5.
    const bool overWeight = c->maxWeightFormula.CurrentValue() < weight;
    ForEachFeature(*c, [&](ResCollectorFeatures::Feature& f) { f.OnCheckOverMaxWeight(overWeight, weight, drop); });
    if (overWeight) return false;

    const int use = GetCapacityUse(*c);
    const int capacity = item ? item->GetResMetaInt(c->resMetaCapacity) : 0;
    // Adds the capacity of one unit, not of the whole drop. Tolerance aside, with a limit of 20
    // and a use of 19, a drop of five units of capacity 1 passes as 19 + 1, and the use then ends
    // at 24.
    const bool overCapacity =
        c->maxCapacityFormula.CurrentValue() + ResCollectorComponent::MAX_CAPACITY_TOLERANCE < use + capacity;
    ForEachFeature(*c, [&](ResCollectorFeatures::Feature& f) { f.OnCheckOverCapacity(overCapacity, capacity, drop); });
    return !overCapacity;
}

int ResCollectorSystem::GetCapacityUse(const ResCollectorComponent& c) {
    int use = 0;
    for (const ResRuntime& entry : c.currentItems) {
        // Items with a save row take no room, whatever their mode. Four units of capacity 2 give a
        // use of 8, and ten units of an item with a save row leave it at 8.
        if (!entry.item || HasSaveSetting(c, entry.item)) continue;
        use += entry.count * entry.item->GetResMetaInt(c.resMetaCapacity);
    }
    return use;
}

// Credits the drop, applies its buff and then sends it flying to the collector. Only the credit
// waits for resCollectorIncreaseDelay; the buff and the flight are not held back by it.
void ResCollectorSystem::Collect(ResCollectorComponent* c, ResDropComponent* drop) {
    if (drop->resCollectorIncreaseDelay > 0.0f) {
        // By the time of the credit the drop is back in its pool and may be in play again for its
        // next use (or destroyed): then the credit is of what it carried when collected, from
        // where it was, without a drop to fly in from.
        gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
            drop->resCollectorIncreaseDelay,
            [this, collector = RecordHandle<ResCollectorComponent>(c), collected = RecordHandle<ResDropComponent>(drop),
             item = drop->item, n = drop->itemCount,
             from = drop->owner() ? drop->owner()->transform->position() : engine::Vector3()] {
                ResCollectorComponent* now = collector.get();
                if (!now) return;
                if (ResDropComponent* same = collected.get())
                    CreditDrop(now, same);
                else
                    Increase(now, item, n, from, nullptr);
            }));
    } else {
        // The credit comes before OnCollectResDrop below, while the drop still has the position
        // and models that the stack animation starts from.
        CreditDrop(c, drop);
    }
    if (drop->buff && c->OnApplyBuff) c->OnApplyBuff(drop->buff);

    const engine::Vector3 dropPos = drop->owner() ? drop->owner()->transform->position() : engine::Vector3();
    // The delay grows with distance. With a multiplier of 0.01, a drop 4 units away gives 0.04,
    // below the minimum, and starts at once; with 0.05 it waits 0.2.
    float delay = engine::Vector3::Distance(PositionOf(*c), dropPos) * c->delayDistanceMultiplier;
    if (delay < MIN_COLLECT_DELAY) delay = 0.0f;
    gameEvent->OnCollectResDrop(drop, c->GetCurrentCollectPos ? c->GetCurrentCollectPos() : nullptr, delay);
}

void ResCollectorSystem::CreditDrop(ResCollectorComponent* c, ResDropComponent* drop) {
    const engine::Vector3 pos = drop->owner() ? drop->owner()->transform->position() : engine::Vector3();
    Increase(c, drop->item, drop->itemCount, pos, drop);
}

// The common end of all credits. It checks neither isActive nor capacity, so event credits can
// lift the use above the limit. A null fromDrop means there is no model to fly in, and the stack
// grows in place.
void ResCollectorSystem::Increase(ResCollectorComponent* c, ResItem* item, int n, engine::Vector3 worldPos,
                                  ResDropComponent* fromDrop) {
    if (n <= 0 || !item) return;
    ResRuntime* entry = c->FindItem(item);
    // An entry that was spent down to zero still counts as known, so regaining the item does not
    // announce it as new. After ResetResRuntime has erased it, it does.
    const bool isNewEntry = entry == nullptr;
    if (isNewEntry) {
        c->currentItems.emplace_back(item, 0);
        entry = &c->currentItems.back();
    }
    entry->count += n;
    // Handlers below may change the list; the entry pointer is not used after this point.
    const int count = entry->count;

    // The panel takes the new total, while quests and the results screen take the amount added.
    gameEvent->OnSpawnAndUpdateResCountPanel(item, count);
    gameEvent->OnQuest_ResItemIncreased(item, n);
    gameEvent->OnIncreaseResToResultsUI(ResCount(item, n));
    gameEvent->OnUpdateAllUpgradeButtons();
    gameEvent->OnVibrate(HapticsType::Light);
    ShowPopUp(item, n, worldPos, isNewEntry);
    // Summed afresh after the events above, so the features get the use that includes this credit
    // and whatever the handlers changed.
    const int use = GetCapacityUse(*c);
    ForEachFeature(*c, [&](ResCollectorFeatures::Feature& f) { f.OnIncreased(item, n, use); });

    // Just one of the three increase callbacks is chosen per credit, so the stack does not add the
    // same units twice.
    if (!fromDrop) {
        if (c->OnIncreased) c->OnIncreased(item, n);
        return;
    }
    DynamicResDrop* dynamic = nullptr;
    // A Dynamic item passes its own renderer, mesh and initial scale to the stack. If the scene
    // object has no DynamicResDrop, the item is handled like an ordinary drop.
    if (item->resItemType == ResItemType::Dynamic && fromDrop->owner() && fromDrop->owner()->sceneObject &&
        fromDrop->owner()->sceneObject->TryGetComponent(dynamic)) {
        if (c->OnIncreasedByDynamicResDrop)
            c->OnIncreasedByDynamicResDrop(fromDrop, dynamic->meshRenderer.get(), dynamic->meshFilter.get(),
                                           dynamic->CachedInitialScale);
    } else if (c->OnIncreasedByResDrop) {
        c->OnIncreasedByResDrop(fromDrop);
    }
}

void ResCollectorSystem::ShowPopUp(ResItem* item, int n, engine::Vector3 worldPos, bool isNewEntry) {
    // A special pop-up belongs to the first entry of an item and replaces the "+n" one for that
    // credit. Later credits fall through to the ordinary rule below.
    if (isNewEntry && item->specialPopUp != SpecialPopUpMode::None) {
        std::string name = item->itemName;
        // The lambda takes unsigned char because toupper is undefined for negative values, which
        // plain char can yield for bytes outside ASCII.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        const char* upper = item->specialPopUp == SpecialPopUpMode::Always ? "YOU GOT" : "NEW ITEM";
        gameEvent->OnSpawnPopUpPanel_Special(PopUpParameter_Special(
            item->icon, std::move(name), item->itemNameColor, engine::Vector2(0.0f, 100.0f), upper));
        return;
    }
    if (item->popUp != PopUpMode::Default || !gameEvent->OnSpawnPopUpPanel) return;
    gameEvent->OnSpawnPopUpPanel(PopUpParameter(item->icon, "+" + std::to_string(n),
                                                               engine::Color::white(), ScreenOffset(worldPos)));
}

// Takes off at most what is held, but listeners receive the amount asked. With 3 held and 5 asked,
// the count becomes 0 and quests, features and the stack are told 5. If nothing is held, the call
// ends without any event.
void ResCollectorSystem::Decrease(ResCollectorComponent* c, ResItem* item, int n, Slotter* slotter,
                                  bool withSlotter) {
    if (n <= 0) return;
    ResRuntime* entry = c->FindItem(item);
    if (!entry || entry->count <= 0) return;
    entry->count = std::max(0, entry->count - n);
    const int count = entry->count;

    gameEvent->OnSpawnAndUpdateResCountPanel(item, count);
    gameEvent->OnUpdateAllUpgradeButtons();
    gameEvent->OnQuest_ResItemDecreased(item, n);
    const int use = GetCapacityUse(*c);
    ForEachFeature(*c, [&](ResCollectorFeatures::Feature& f) { f.OnDecreased(item, n, use); });
    if (withSlotter) {
        if (c->OnDecreasedWithSlotter) c->OnDecreasedWithSlotter(item, n, slotter);
    } else if (c->OnDecreased) {
        c->OnDecreased(item, n);
    }
}

void ResCollectorSystem::ResetResRuntime(ResCollectorComponent* c) {
    if (!c) return;
    // Walks backwards so that erasing an entry shifts only those already visited. Items marked
    // SaveForever and items without a save row stay.
    for (size_t i = c->currentItems.size(); i-- > 0;) {
        const ResItem* item = c->currentItems[i].item;
        const bool perStage = std::any_of(
            c->resSaveSettings.begin(), c->resSaveSettings.end(),
            [item](const auto& row) { return row.item == item && row.saveMode != ResSaveMode::SaveForever; });
        if (perStage) c->currentItems.erase(c->currentItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

ResCollectorComponent* ResCollectorSystem::GetPlayerResCollector() {
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    if (!player || !player->owner()) return nullptr;
    ResCollectorComponent* c = nullptr;
    player->owner()->TryGetComponent(c);
    return c;
}

// Only the player's collector is saved. Without one the method returns before the clear, so
// earlier records survive.
void ResCollectorSystem::Save(SaveData& saveData) {
    ResCollectorComponent* c = GetPlayerResCollector();
    if (!c) return;
    // Writes to the list Load kept; the argument's own list is used only if Load has not run.
    std::vector<SaveData::ResData>& records = resSaveDatas ? *resSaveDatas : saveData.Res();
    records.clear();
    for (const ResRuntime& entry : c->currentItems) {
        if (!entry.item) continue;
        const bool saved = std::any_of(c->resSaveSettings.begin(), c->resSaveSettings.end(), [&](const auto& row) {
            return row.item == entry.item && row.saveMode != ResSaveMode::None;
        });
        // Zero counts are written too. They come back as entries at zero, so a spent item is still
        // known after loading and is not announced as new.
        if (saved) records.emplace_back(entry.item->id, entry.count);
    }
}

void ResCollectorSystem::ApplyColliderScale(ResCollectorComponent* c) {
    if (!c->collider) return;
    // Multiplies the stored base scale, not the current one, so repeated changes do not compound.
    c->collider->transform().set_localScale(c->baseColliderScale * (1.0f + c->colliderScaleFormula.CurrentValue()));
}

}  // namespace game
