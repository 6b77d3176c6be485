/*
 * Runs the treasure grinders: queues paid treasures, counts down to the opening of the head and
 * hands its worth to the player. Set-up resets a grinder, connects it to the payment point on its
 * entity, prepares its features and then restores its saved queue; activation follows in a second
 * stage. From then on a payment event appends to the queue and the update opens the head when the
 * cooldown runs out. Features are told after the queue and cooldown have changed, so they read the
 * new state from the component.
 */
#include "game/machines/ResConverterTreasureSystem.h"

#include <memory>

#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResMeta.h"
#include "game/shop/CollectorComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

namespace {

using Grinder = ResConverterTreasureComponent;

// A treasure whose worth cannot be handed to anyone waits this long before it is tried again.
constexpr float RETRY_DELAY = 0.1f;

// The first entry of the wanted type wins; null when the item has none.
template <class Meta>
const Meta* FirstMeta(const ResItem& item) {
    for (const auto& meta : item.ResMetas())
        if (const auto* m = dynamic_cast<const Meta*>(meta.get())) return m;
    return nullptr;
}

}  // namespace

void ResConverterTreasureSystem::SetupEvents() {
    const int groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResConverterTreasureComponentGroup>();
    chunk = ConnectSetup<&ResConverterTreasureSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
    ConnectAfterSetup<&ResConverterTreasureSystem::OnAfterSetupComponent>(*chunk);
    Assign(gameEvent->OnStartPayingToConvertTreasure,
           engine::Bind<&ResConverterTreasureSystem::StartPayingToConvert>(this));
}

void ResConverterTreasureSystem::Load(SaveData& saveData) {
    // Keeps a pointer into the save data, which must stay alive for Save. Grinders set up before
    // this call find no record and start empty.
    saveDatas = &saveData.GetCurrentMapGroupData().ResConverterTreasures();
}

void ResConverterTreasureSystem::Save(SaveData&) {
    if (!saveDatas) return;
    chunk->Iterate<ResConverterTreasureComponentGroup>([this](ResConverterTreasureComponentGroup& g) {
        Grinder* c = g.data1;
        if (!c->isSaveable || c->id.empty()) return;
        std::vector<std::string> ids;
        ids.reserve(c->unconvertedTreasures.size());
        for (const ResItem* treasure : c->unconvertedTreasures) ids.push_back(treasure->ID());
        // An existing record is overwritten, so grinders need distinct ids: with a shared one, the
        // last grinder visited replaces the queue of the others.
        if (SaveData::ResConverterTreasureData* record = FindSaveData(c->id))
            record->Set(std::move(ids), c->convertCooldown);
        else
            saveDatas->emplace_back(c->id, std::move(ids), c->convertCooldown);
    });
}

// The result points into the saved list, so use it before anything is added there.
SaveData::ResConverterTreasureData* ResConverterTreasureSystem::FindSaveData(const std::string& id) const {
    if (!saveDatas) return nullptr;
    for (SaveData::ResConverterTreasureData& r : *saveDatas)
        if (r.ID() == id) return &r;
    return nullptr;
}

void ResConverterTreasureSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<ResConverterTreasureComponentGroup*>(group);
    Grinder* c = g->data1;
    c->isActive = c->isInitiallyActive;
    c->convertCooldown = 0.0f;
    c->convertDurationFormula = std::make_unique<FormulaFloat_Incrementer>(c->baseConvertDuration);
    c->unconvertedTreasures.clear();
    // These stay empty on an entity without a payment point, which is why Activate and Deactivate
    // test them before calling.
    c->OnEnableTransactionCollider = nullptr;
    c->OnDisableTransactionCollider = nullptr;

    ResConverterTransactorComponent* transactor = nullptr;
    if (g->entity->TryGetComponent(transactor)) {
        GameEvent* bus = gameEvent;
        c->OnEnableTransactionCollider = [bus, transactor] { bus->OnEnableResConverterTransactor(transactor); };
        c->OnDisableTransactionCollider = [bus, transactor] { bus->OnDisableResConverterTransactor(transactor); };
    }
    for (auto& f : c->features) {
        f->resConverterTreasure = c;
        f->gameEvent = gameEvent;
        f->Setup();
    }
    // Must follow the features' Setup: loading calls OnLoaded, and a later Setup would wipe what
    // that set, such as the camera feature's permission to turn.
    LoadGrinder(c);
}

void ResConverterTreasureSystem::LoadGrinder(Grinder* c) {
    if (!c->isSaveable || c->id.empty()) return;
    const SaveData::ResConverterTreasureData* record = FindSaveData(c->id);
    if (!record) return;
    // Keeps the saved order and repeats, and drops ids that match no target treasure: saved A, X,
    // A with targets A and B gives A, A. If the head is dropped, the next treasure takes over its
    // remaining wait.
    for (const std::string& id : record->UnconvertedIDs())
        for (ResItem* treasure : c->targetTreasures)
            if (treasure && treasure->ID() == id) {
                c->unconvertedTreasures.push_back(treasure);
                break;
            }
    c->convertCooldown = record->Cooldown();
    for (auto& f : c->features) f->OnLoaded(c->unconvertedTreasures);
}

void ResConverterTreasureSystem::OnAfterSetupComponent(ComponentGroup* group) {
    Grinder* c = static_cast<ResConverterTreasureComponentGroup*>(group)->data1;
    // Both cases make the full call, so the payment point and the features are also told when a
    // grinder starts inactive.
    if (c->isActive)
        Activate(c);
    else
        Deactivate(c);
}

void ResConverterTreasureSystem::Activate(Grinder* c) {
    c->isActive = true;
    if (c->OnEnableTransactionCollider) c->OnEnableTransactionCollider();
    for (auto& f : c->features) f->OnActivated();
}

// Queue and cooldown are left as they are, and OnUpdate does not look at isActive, so treasures
// already paid for go on opening.
void ResConverterTreasureSystem::Deactivate(Grinder* c) {
    c->isActive = false;
    if (c->OnDisableTransactionCollider) c->OnDisableTransactionCollider();
    for (auto& f : c->features) f->OnDeactivated();
}

void ResConverterTreasureSystem::StartPayingToConvert(Grinder* c, ResItem* treasure) {
    // Only the first treasure starts the wait; restarting it for later ones would push back the
    // head. With a period of 3 s, a second payment 1 s after the first leaves the openings at
    // about 3 s and 6 s. The test must precede the push.
    if (c->unconvertedTreasures.empty()) c->convertCooldown = c->convertDurationFormula->CurrentValue();
    c->unconvertedTreasures.push_back(treasure);
    for (auto& f : c->features) f->OnTreasureEnqueued(treasure);
}

// Applies from the next period on; a wait already running keeps its length.
void ResConverterTreasureSystem::AddConvertDurationIncrement(Grinder* c, int key, float increment) {
    c->convertDurationFormula->AddIncrement(key, increment);
}

void ResConverterTreasureSystem::RemoveConvertDurationIncrement(Grinder* c, int key) {
    c->convertDurationFormula->RemoveIncrement(key);
}

void ResConverterTreasureSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<ResConverterTreasureComponentGroup>(
        [this](ResConverterTreasureComponentGroup& g, float dt) {
            Grinder* c = g.data1;
            // Stopping at or below zero makes a wait end once: from 0.02 s with frames of 0.016 s
            // it falls to 0.004, then to -0.012 and opens.
            if (c->convertCooldown > 0.0f) {
                c->convertCooldown -= dt;
                // A cooldown that runs out exactly at zero opens too; else it would never run again.
                if (c->convertCooldown <= 0.0f) OpenHead(c);
            }
            for (auto& f : c->features) f->OnUpdate(dt);
        },
        deltaTime);
}

void ResConverterTreasureSystem::OpenHead(Grinder* c) {
    // Reached when a loaded cooldown runs out but none of the saved ids could be resolved.
    if (c->unconvertedTreasures.empty()) return;
    // A treasure leaves the queue only when there is a player to take what it holds; else it stays
    // at the head and is tried again shortly, so no treasure is used up for nothing.
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Entity* recipient = player ? player->owner() : nullptr;
    ResCollectorComponent* collector = nullptr;
    if (!recipient || !recipient->TryGetComponent(collector)) {
        c->convertCooldown = RETRY_DELAY;
        return;
    }
    ResItem* treasure = c->unconvertedTreasures.front();
    c->unconvertedTreasures.pop_front();
    if (!c->unconvertedTreasures.empty()) {
        // Set before the features are told, since they read the cooldown. With an empty queue it
        // stays at or below zero until the next payment restarts it.
        c->convertCooldown = c->convertDurationFormula->CurrentValue();
        ResItem* next = c->unconvertedTreasures.front();
        for (auto& f : c->features) f->OnTreasureDequeued(treasure, next);
    } else {
        for (auto& f : c->features) f->OnAllTreasuresDequeued(treasure);
    }
    // Comes last, so whatever the delivery events set off finds the opened treasure already out of
    // the queue.
    Deliver(c, treasure, *recipient, collector);
}

void ResConverterTreasureSystem::Deliver(Grinder* c, ResItem* treasure, Entity& recipient,
                                         ResCollectorComponent* collector) {
    std::vector<ResCount> resources;
    resources.reserve(treasure->ResValues().size());
    for (const ResRuntime& worth : treasure->ResValues()) resources.emplace_back(worth.item, worth.count);

    const ResMetaCollectionPack* pack = FirstMeta<ResMetaCollectionPack>(*treasure);
    CollectorComponent* cards = nullptr;
    // Opening a pack takes a non-null pack, a card collector on the player and an attached
    // handler; if one is missing, the plain credit below applies. The handler receives the
    // resources too, so the return keeps them from also being credited here.
    if (pack && pack->Value() && recipient.TryGetComponent(cards) && gameEvent->OnOpenCollectionPackFromTreasure) {
        const ResMetaSprite* sprite = FirstMeta<ResMetaSprite>(*treasure);
        engine::Sprite* icon = sprite ? sprite->Value() : c->defaultTreasureIcon;
        gameEvent->OnOpenCollectionPackFromTreasure(cards, pack->Value(), resources, icon);
        return;
    }
    // Without a pack to open (or anyone to open it) the treasure's worth is still credited.
    if (!resources.empty()) gameEvent->OnIncreaseCollectorItems(collector, resources);
}

}  // namespace game
