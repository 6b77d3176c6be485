/*
 * Keeps the stock of storage piles and moves it on request from the event bus or, unit by unit,
 * from a player standing in a pile's trigger. Set-up resets a keeper, wires its trigger and
 * displayed pile, then loads its saved stacks; a later pass shows them. Entering the trigger
 * starts a countdown that OnUpdate runs down, and each expiry hands over one unit or asks for the
 * \"LOW\" pop-up. Stock changes come before the callbacks that display them, because the pile's
 * next vacant slot and other answers are read from the state after the change.
 */
#include "game/resources/ResKeeperSystem.h"

#include <algorithm>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/resources/Slotter.h"
#include "game/services/HapticsType.h"
#include "game/ui/PopUpParameter.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

namespace {

using Flight = ResDropTransferAnimation::ParabolaAnimation;
using CurrentItem = ResKeeperComponent::CurrentItem;

const engine::Vector2 LOW_POP_UP_POS{0.0f, 64.0f};

// Null when the collider belongs to no entity component; the trigger handlers then ignore it.
Entity* EntityOf(const engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    return holder->owner();
}

// The mode is a bit set and ResKeeper is bit 4: the default 7 gives 7 & 4 = 4 and is shown, while
// 3 (drop displayer and converter) gives 0 and is not.
bool IsShownInKeeper(const ResItem* item) {
    return item && item->DisplayModel() &&
           (static_cast<int>(item->displayModelMode) & static_cast<int>(DisplayModelModeTarget::ResKeeper)) != 0;
}

}  // namespace

void ResKeeperSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResKeeperComponentGroup>();
    // The chunk comes from this call, and the next line as well as Save and OnUpdate work on it,
    // so it has to stay first.
    chunk = ConnectSetup<&ResKeeperSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
    ConnectAfterSetup<&ResKeeperSystem::OnAfterSetupComponent>(*chunk);

    GameEvent& e = *gameEvent;
    Connect(e.OnIncreaseKeeperItem, engine::Bind<&ResKeeperSystem::OnIncreaseKeeperItem>(this));
    Connect(e.OnIncreaseKeeperItems, engine::Bind<&ResKeeperSystem::OnIncreaseKeeperItems>(this));
    Connect(e.OnIncreaseKeeperItemFromPos, engine::Bind<&ResKeeperSystem::OnIncreaseKeeperItemFromPos>(this));
    Connect(e.OnIncreaseKeeperItemsFromPos, engine::Bind<&ResKeeperSystem::OnIncreaseKeeperItemsFromPos>(this));
    Connect(e.OnDecreaseKeeperItem, engine::Bind<&ResKeeperSystem::OnDecreaseKeeperItem>(this));
    Connect(e.OnDespawnAllKeeperCurrentItems, engine::Bind<&ResKeeperSystem::OnDespawnAllKeeperCurrentItems>(this));
    // Questions that return an answer are assigned, whereas the commands above are connected.
    Assign(e.DoesKeeperHaveItem, engine::Bind<&ResKeeperSystem::DoesKeeperHaveItem>(this));
    Assign(e.DoesKeeperHaveItems, engine::Bind<&ResKeeperSystem::DoesKeeperHaveItems>(this));
    Assign(e.DoesKeeperTargetAny, engine::Bind<&ResKeeperSystem::DoesKeeperTargetAny>(this));
    Assign(e.GetKeeperCurrentResCount, engine::Bind<&ResKeeperSystem::GetKeeperCurrentResCount>(this));
    Assign(e.GetKeeperCurrentItems, engine::Bind<&ResKeeperSystem::GetKeeperCurrentItems>(this));
    Assign(e.IsKeeperCurrentResCountAboveZero, engine::Bind<&ResKeeperSystem::IsKeeperCurrentResCountAboveZero>(this));
}

void ResKeeperSystem::OnIncreaseKeeperItem(ResKeeperComponent* c, ResItem* item, int n, bool isLocked) {
    if (c) Increase(c, item, n, isLocked);
}

void ResKeeperSystem::OnIncreaseKeeperItems(ResKeeperComponent* c, const std::vector<ResCount>& counts,
                                            bool isLocked) {
    if (!c) return;
    // Each entry is raised as a single-item event instead of calling Increase directly, so other
    // listeners of that event hear of batches too.
    for (const ResCount& rc : counts) gameEvent->OnIncreaseKeeperItem(c, rc.item, rc.count, isLocked);
}

// The units show by flying in alone: growing them in place as well would put two models on the
// pile for each unit.
void ResKeeperSystem::OnIncreaseKeeperItemFromPos(ResKeeperComponent* c, ResItem* item, int n, bool isLocked,
                                                  const std::vector<engine::Transform*>& from) {
    if (!c) return;
    AddToStock(c, item, n, isLocked);
    c->OnIncreaseFromPos(item, n, from);
}

void ResKeeperSystem::OnIncreaseKeeperItemsFromPos(ResKeeperComponent* c, const std::vector<ResCount>& counts,
                                                   bool isLocked, const std::vector<engine::Transform*>& from) {
    if (!c) return;
    for (const ResCount& rc : counts) gameEvent->OnIncreaseKeeperItemFromPos(c, rc.item, rc.count, isLocked, from);
}

void ResKeeperSystem::OnDecreaseKeeperItem(ResKeeperComponent* c, ResItem* item, int n) {
    if (c) Decrease(c, item, n);
}

void ResKeeperSystem::OnDespawnAllKeeperCurrentItems(ResKeeperComponent* c) {
    if (!c) return;
    // The stacks go without one OnDecreased each; the pile is emptied by the single callback
    // below.
    c->currentItems.clear();
    c->OnDespawnedAllCurrentItems();
}

bool ResKeeperSystem::DoesKeeperHaveItem(ResKeeperComponent* c, ResItem* item, int n) {
    return DoesHaveItem(c, item, n);
}

// An empty request is met by any keeper, even a null one. Each entry is tested by itself, so two
// entries of 2 for one item both pass on a stack of 2.
bool ResKeeperSystem::DoesKeeperHaveItems(ResKeeperComponent* c, const std::vector<ResCount>& asked) {
    for (const ResCount& rc : asked)
        if (!gameEvent->DoesKeeperHaveItem(c, rc.item, rc.count)) return false;
    return true;
}

bool ResKeeperSystem::DoesKeeperTargetAny(ResKeeperComponent* c, const std::vector<ResItem*>& items) {
    if (!c) return false;
    return std::any_of(items.begin(), items.end(), [c](const ResItem* item) {
        return std::find(c->targetItems.begin(), c->targetItems.end(), item) != c->targetItems.end();
    });
}

// Locked stacks count here, unlike in DoesKeeperHaveItem: a locked stack of 5 gives 5, yet asking
// whether the keeper has 1 gives false.
int ResKeeperSystem::GetKeeperCurrentResCount(ResKeeperComponent* c, ResItem* item) {
    return GetCurrentResCount(c, item);
}

// Returns copies in order of creation, so the caller may change the keeper while walking them.
// Locked stacks are included, but the result does not tell which they are.
std::vector<ResCount> ResKeeperSystem::GetKeeperCurrentItems(ResKeeperComponent* c) {
    std::vector<ResCount> out;
    if (!c) return out;
    out.reserve(c->currentItems.size());
    for (const CurrentItem& stack : c->currentItems) out.emplace_back(stack.item, stack.count);
    return out;
}

bool ResKeeperSystem::IsKeeperCurrentResCountAboveZero(ResKeeperComponent* c) {
    return c && std::any_of(c->currentItems.begin(), c->currentItems.end(),
                            [](const CurrentItem& stack) { return stack.count > 0; });
}

// Keeps a pointer into the save data, which therefore has to outlive its use here. Keepers set up
// before this call find no record and start empty.
void ResKeeperSystem::Load(SaveData& saveData) { resKeeperSaveDatas = &saveData.GetCurrentMapGroupData().ResKeepers(); }

// The argument is not used: records are written to the list taken in Load.
void ResKeeperSystem::Save(SaveData&) {
    chunk->Iterate<ResKeeperComponentGroup>([this](ResKeeperComponentGroup& g) { SaveFromComponent(g.data1); });
}

void ResKeeperSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<ResKeeperComponentGroup*>(group);
    ResKeeperComponent* c = g->data1;
    Entity& entity = *g->entity;

    // Runtime state is reset by hand so that a component set up again does not carry over its
    // former player, stock or callbacks.
    c->isTransacting = false;
    c->currentCollector = nullptr;
    c->handlePlayerStopInput = engine::DelegateToken{};
    c->transferCooldownBetween = 0.0f;
    c->currentTransferCooldownBetweenDuration = c->transferCooldownBetweenDuration;
    c->currentItems.clear();
    c->transferAnimations.clear();
    c->OnIncreased = nullptr;
    c->OnIncreaseFromPos = nullptr;
    c->OnDecreased = nullptr;
    c->OnDespawnedAllCurrentItems = nullptr;
    // Fills an unset landing place with the entity's own transform. The getter below reads the
    // field when called, so a later change to it is followed.
    if (!c->collectPos && entity.transform) c->collectPos = entity.transform;
    c->GetCurrentCollectPos = [c] { return c->collectPos.get(); };

    if (ColliderTriggerProxy* proxy = c->colliderProxy.get()) {
        // Handlers from an earlier set-up are dropped first; otherwise a second set-up would make
        // one entry run OnPlayerEnter twice.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, c](engine::Collider& other) { OnPlayerEnter(c, other); };
        proxy->OnTriggerExitEvent += [this, c](engine::Collider& other) { OnPlayerExit(c, other); };
    }

    ResDropDisplayerComponent* pile = nullptr;
    // Has to come after the callbacks were cleared and the plain collect position was set, since
    // it replaces both.
    if (entity.TryGetComponent(pile)) WirePile(c, pile);

    // Fills the stacks cleared above without calling OnIncreased; OnAfterSetupComponent shows them
    // later.
    LoadToComponent(c);
}

// The loaded stock is shown once every record of the entity is set up, the pile included.
void ResKeeperSystem::OnAfterSetupComponent(ComponentGroup* group) {
    ResKeeperComponent* c = static_cast<ResKeeperComponentGroup*>(group)->data1;
    // Without a pile there is nothing to show. The callback is called directly because Increase
    // would add the loaded counts to the stock a second time.
    if (!c->OnIncreased) return;
    for (const CurrentItem& stack : c->currentItems) c->OnIncreased(stack.item, stack.count);
}

// Stored units grow in place, delivered ones fly in from where they came, taken ones leave
// newest first, and the next flying model heads for the pile's next vacant slot.
void ResKeeperSystem::WirePile(ResKeeperComponent* c, ResDropDisplayerComponent* pile) {
    using Parameters = ResDropDisplayerParameters;
    // The callbacks capture the bus and the pile, not this system.
    GameEvent* bus = gameEvent;
    c->OnIncreased = [bus, pile](ResItem* item, int n) {
        bus->OnAddToResDropDisplayer(pile, Parameters::AddParameters_ScaleAnimated(
                                               item, n, pile->defaultScaleAnimationDelay,
                                               pile->defaultScaleAnimationDuration, pile->defaultScaleAnimationCurve));
    };
    c->OnIncreaseFromPos = [bus, pile](ResItem* item, int n, const std::vector<engine::Transform*>& from) {
        bus->OnAddToResDropDisplayer(pile, Parameters::AddParameters_PosAnimated(
                                               item, n, from, pile->defaultPosAnimationDuration,
                                               pile->defaultPosAnimationCurve, pile->defaultPosAnimationCurveExtraY));
    };
    c->OnDecreased = [bus, pile](ResItem* item, int n) {
        bus->OnRemoveFromResDropDisplayer(pile, Parameters::RemoveParameters(item, n, nullptr));
    };
    c->OnDespawnedAllCurrentItems = [bus, pile] { bus->OnDespawnAllFromResDropDisplayer(pile); };
    // The slot is looked up at each call, so successive models head for different slots as the
    // pile fills. A pile without a slotter falls back to the keeper's collect position.
    c->GetCurrentCollectPos = [c, pile]() -> engine::Transform* {
        if (Slotter* slotter = pile->slotter.get()) return slotter->GetVacantSlot().Transform.get();
        return c->collectPos.get();
    };
}

// Books the units first and shows them second, so whoever reacts to the callback already reads the
// new count.
void ResKeeperSystem::Increase(ResKeeperComponent* c, ResItem* item, int n, bool isLocked) {
    AddToStock(c, item, n, isLocked);
    c->OnIncreased(item, n);
}

// The lock flag matters only for a new stack; an existing one keeps its own. Adding 2 unlocked
// units to a locked stack of 3 gives a locked stack of 5.
void ResKeeperSystem::AddToStock(ResKeeperComponent* c, ResItem* item, int n, bool isLocked) {
    if (CurrentItem* stack = c->FindItem(item))
        stack->count += n;
    else
        c->currentItems.push_back({item, n, isLocked});
}

// Takes from locked stacks as well, since the lock is tested in DoesHaveItem alone. An item
// without a stack changes nothing and raises no callback.
void ResKeeperSystem::Decrease(ResKeeperComponent* c, ResItem* item, int n) {
    CurrentItem* stack = c->FindItem(item);
    if (!stack) return;
    stack->count -= n;
    // A stack reaching 0 is removed, so 3 minus 3 leaves no entry and a later delivery starts a
    // new stack at the end with its own lock flag. The index is the pointer's distance from the
    // start of the vector; the pointer must not be used after the erase.
    if (stack->count <= 0) c->currentItems.erase(c->currentItems.begin() + (stack - c->currentItems.data()));
    c->OnDecreased(item, n);
}

// Tells whether n units may be taken: a locked stack, a null keeper and a request for 0 or fewer
// units all give false.
bool ResKeeperSystem::DoesHaveItem(const ResKeeperComponent* c, const ResItem* item, int n) {
    if (!c || n <= 0) return false;
    const CurrentItem* stack = c->FindItem(item);
    return stack && !stack->isLocked && stack->count >= n;
}

int ResKeeperSystem::GetCurrentResCount(const ResKeeperComponent* c, const ResItem* item) {
    const CurrentItem* stack = c ? c->FindItem(item) : nullptr;
    return stack ? stack->count : 0;
}

void ResKeeperSystem::OnPlayerEnter(ResKeeperComponent* c, engine::Collider& other) {
    Entity* e = EntityOf(other);
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    // Both components are required, so a collector without player input does not start a
    // hand-over.
    if (!e || !e->TryGetComponent(collector) || !e->TryGetComponent(input)) return;

    // With the default 0.1 s, a player still steering gets 0.1 * 5 = 0.5 s between units, so
    // walking across the trigger gives away little; one who stands gets 0.1 s.
    c->currentTransferCooldownBetweenDuration =
        input->isInputting
            ? c->transferCooldownBetweenDuration * ResKeeperComponent::SLOW_DOWN_COOLDOWN_BETWEEN_DURATION_MULTIPLIER
            : c->transferCooldownBetweenDuration;
    // On a repeated entry the running countdown and its collector are kept; the new interval
    // applies from the next restart.
    if (!c->isTransacting) {
        c->currentCollector = collector;
        c->isTransacting = true;
        c->transferCooldownBetween = c->currentTransferCooldownBetweenDuration;
    }
    // A trigger switched on again around a player who stands in it enters him a second time
    // without an exit; his earlier handler goes so that only one is ever attached.
    if (c->handlePlayerStopInput != engine::DelegateToken{}) input->OnStopped -= c->handlePlayerStopInput;
    // The record goes with its holder; the handler does not write into it after that.
    engine::Ref<EntityComponent> holder(c->owner()->sceneObject->GetComponent<EntityComponent>());
    // Stopping changes the interval, not the countdown already running: the pending unit may still
    // take the rest of its 0.5 s, and the ones after it follow at 0.1 s.
    c->handlePlayerStopInput = input->OnStopped += [holder, c] {
        if (holder) c->currentTransferCooldownBetweenDuration = c->transferCooldownBetweenDuration;
    };
}

void ResKeeperSystem::OnPlayerExit(ResKeeperComponent* c, engine::Collider& other) {
    Entity* e = EntityOf(other);
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    // Leaving counts only for the collector being served, so another one passing through does not
    // end the hand-over.
    if (!e || !e->TryGetComponent(collector) || collector != c->currentCollector || !e->TryGetComponent(input))
        return;
    c->isTransacting = false;
    c->currentCollector = nullptr;
    input->OnStopped -= c->handlePlayerStopInput;
    // The empty token tells the next entry that there is no handler to detach.
    c->handlePlayerStopInput = engine::DelegateToken{};
}

void ResKeeperSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<ResKeeperComponentGroup>(
        [this](ResKeeperComponentGroup& g, float dt) {
            ResKeeperComponent* c = g.data1;
            if (c->isTransacting && c->currentCollector) {
                // The countdown restarts from the full interval and overshoot is dropped, so an
                // update hands over at most one unit per keeper: a 0.35 s frame at a 0.1 s
                // interval still moves one, not three.
                c->transferCooldownBetween -= dt;
                if (c->transferCooldownBetween < 0.0f) {
                    c->transferCooldownBetween = c->currentTransferCooldownBetweenDuration;
                    Transfer(c);
                }
            }
            auto& flights = c->transferAnimations;
            // Flights are advanced outside the transaction test, so models already in the air
            // still land after the player has left.
            if (flights.empty()) return;
            for (Flight& flight : flights) flight.Update(dt);
            // Removal waits until all flights have been advanced, so the list is not shifted while
            // it is being walked.
            flights.erase(
                std::remove_if(flights.begin(), flights.end(), [](const Flight& f) { return f.IsFinished(); }),
                flights.end());
        },
        deltaTime);
}

void ResKeeperSystem::Transfer(ResKeeperComponent* c) {
    ResCollectorComponent* collector = c->currentCollector;
    GameEvent& bus = *gameEvent;
    ResItem* item = nullptr;
    // The first target the collector holds wins. With targets A and B and a player carrying both,
    // all of A goes over before the first B.
    for (ResItem* target : c->targetItems)
        if (target && bus.DoesCollectorHaveItem(collector, ResCount(target, 1))) {
            item = target;
            break;
        }
    if (!item) {
        ShowLowPopUp(c);
        return;
    }

    // The unit leaves the collector before it joins the keeper, so it is not counted in both at
    // any time.
    bus.OnDecreaseCollectorItem(collector, item, 1);
    bus.OnVibrate(HapticsType::Light);
    bus.OnPlaySFXGive();
    Increase(c, item, 1, false);

    // From here on it is display only: the unit is already in stock, and an item not shown in
    // keepers or a missing start point just means no flight.
    if (!IsShownInKeeper(item)) return;
    // The collector's own collect position is preferred, with its entity's transform as the
    // substitute.
    engine::Transform* from = collector->GetCurrentCollectPos ? collector->GetCurrentCollectPos() : nullptr;
    if (!from && collector->owner()) from = collector->owner()->transform;
    if (from) SpawnTransferModel(c, item, from);
}

void ResKeeperSystem::SpawnTransferModel(ResKeeperComponent* c, ResItem* item, engine::Transform* from) {
    GameEvent* bus = gameEvent;
    Entity* model = bus->OnSpawnEntityFromPool(item->DisplayModel());
    if (!model) return;
    // Placed before it is initialized, so anything that reads the transform during initialization
    // finds the model at the giver.
    model->transform->set_position(from->position());
    bus->OnInitializeEntity(model);

    // Asked after the unit joined the stock: with a pile, the slot after the new unit.
    const engine::Transform* to = c->GetCurrentCollectPos ? c->GetCurrentCollectPos() : nullptr;
    // The target is read once at launch, so a pile that moves during the flight is not followed.
    // With no destination the model lands near its start. The default range scatters landings by
    // up to 0.05 along x and z and leaves the height alone.
    const engine::Vector3 end = (to ? to->position() : from->position()) +
                                corvash::MathUtility::GetRandomVector3(c->collectPosRandomRange);
    // Captures the bus and the model but not the keeper, so landing does not read the component.
    // The model is hidden before it is uninitialized.
    auto onLanded = [bus, model](engine::Transform* landed) {
        if (!landed) return;
        model->sceneObject->SetActive(false);
        bus->OnUninitializeEntity(model);
    };
    // The flight belongs to the keeper's list and advances in OnUpdate; the stock does not depend
    // on it landing.
    c->transferAnimations.emplace_back(*model->transform, end, c->transferDuration, c->transferPosCurve,
                                       c->transferPosCurveExtraY, c->transferScaleCurve, onLanded, 0.0f);
}

// A keeper that targets nothing has no icon to show and nothing the player could bring, so it
// stays silent instead of asking for "LOW" every 2 s.
void ResKeeperSystem::ShowLowPopUp(ResKeeperComponent* c) {
    if (c->targetItems.empty() || !c->targetItems.front()) return;
    const float now = engine::Time::time();
    // A pop-up at 10.0 s blocks the next until the time is past 12.0 s. As the stored time starts
    // at 0, none appears in the first 2 s of game time either.
    if (!(now > c->lastSpawnedPopUpPanelTime + ResKeeperComponent::POP_UP_PANEL_COOLDOWN)) return;
    c->lastSpawnedPopUpPanelTime = now;
    // The icon is that of the first target, whichever targets the player lacks.
    gameEvent->OnSpawnPopUpPanel_Calm(
        PopUpParameter(c->targetItems.front()->icon, "LOW", ResKeeperComponent::COLOR_LOW_COUNT, LOW_POP_UP_POS));
}

// Returns the first record with the id, or null, also before Load. The pointer leads into the
// record list and may dangle once a record is appended.
SaveData::ResKeeperData* ResKeeperSystem::FindSaveData(const std::string& id) const {
    if (!resKeeperSaveDatas) return nullptr;
    for (SaveData::ResKeeperData& r : *resKeeperSaveDatas)
        if (r.ID() == id) return &r;
    return nullptr;
}

void ResKeeperSystem::LoadToComponent(ResKeeperComponent* c) {
    // Saving needs the flag and an id; loading also needs the item list, which turns saved ids
    // back into items.
    if (!c->isSaveable || c->id.empty() || !c->resItemList) return;
    const SaveData::ResKeeperData* record = FindSaveData(c->id);
    if (!record) return;
    for (const SaveData::ResKeeperItemData& saved : record->CurrentItems()) {
        ResItem* item = nullptr;
        // A saved id the list does not know is skipped, and the rest of the record still loads.
        if (!c->resItemList->TryGet(saved.ID(), item)) continue;
        // An edited file may name an item twice; the keeper still holds one stack per item.
        if (CurrentItem* stack = c->FindItem(item))
            stack->count += saved.Count();
        else
            c->currentItems.push_back({item, saved.Count(), saved.IsLocked()});
    }
}

void ResKeeperSystem::SaveFromComponent(const ResKeeperComponent* c) {
    if (!c->isSaveable || c->id.empty() || !resKeeperSaveDatas) return;
    // The buffer is shared by all keepers, so it is emptied first; otherwise a record would also
    // receive the stacks of the keeper saved before it.
    savedItems.clear();
    for (const CurrentItem& stack : c->currentItems)
        if (stack.item) savedItems.emplace_back(stack.item->ID(), stack.count, stack.isLocked);
    // An existing record is overwritten even with an empty list, so a pile emptied since the last
    // save does not come back full. A keeper saved for the first time gets a new record.
    if (SaveData::ResKeeperData* record = FindSaveData(c->id))
        record->Set(savedItems);
    else
        resKeeperSaveDatas->emplace_back(c->id, savedItems);
}

}  // namespace game
