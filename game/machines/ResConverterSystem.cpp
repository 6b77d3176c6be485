/*
 * Runs the converters: a from processor holds the input and its cooldowns, a to processor stores
 * the output, and this system connects the two. OnUpdate drives the from side, which gets Convert
 * as its callback; Convert books the output, offers it through the component's callbacks to the
 * display or the pile, and reports it to features and quests. Set-up builds both processors, wires
 * the companions on the same entity and then restores saved state. Load has to come before set-up,
 * since it picks the save list in which the records are looked up.
 */
#include "game/machines/ResConverterSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSpawnerComponent.h"
#include "game/machines/ResConverterToKeeperComponent.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResItem.h"

namespace game {

// Set-up has two stages: the first builds the processors and callbacks, the second uses them to
// show saved output and to switch the converter on or off.
void ResConverterSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResConverterComponentGroup>();
    chunk = ConnectSetup<&ResConverterSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
    ConnectAfterSetup<&ResConverterSystem::OnAfterSetupComponent>(*chunk);

    GameEvent& e = *gameEvent;
    Assign(e.OnActivateResConverter, engine::Bind<&ResConverterSystem::Activate>(this));
    Assign(e.OnDeactivateResConverter, engine::Bind<&ResConverterSystem::Deactivate>(this));
    Assign(e.OnMultipleConvert, engine::Bind<&ResConverterSystem::MultipleConvert>(this));
    Assign(e.OnAddResConverterConvertDurationIncrement,
           engine::Bind<&ResConverterSystem::OnAddResConverterConvertDurationIncrement>(this));
    Assign(e.OnRemoveResConverterConvertDurationIncrement,
           engine::Bind<&ResConverterSystem::OnRemoveResConverterConvertDurationIncrement>(this));
    Assign(e.OnUpdateResConverterToProcessor, engine::Bind<&ResConverterSystem::OnUpdateResConverterToProcessor>(this));
    Assign(e.GetAllResConverters, engine::Bind<&ResConverterSystem::GetAllResConverters>(this));
}

// The key is what takes the increment off again later. OnUpdate reads the formula's value every
// frame, so a change counts from the next update without a new set-up.
void ResConverterSystem::OnAddResConverterConvertDurationIncrement(ResConverterComponent* c, int key, float value) {
    c->convertDurationFormula->AddIncrement(key, value);
}

void ResConverterSystem::OnRemoveResConverterConvertDurationIncrement(ResConverterComponent* c, int key) {
    c->convertDurationFormula->RemoveIncrement(key);
}

// Passes the component's own list again, the same one the processor got when it was made. The
// component must have been set up, as the processor is made there.
void ResConverterSystem::OnUpdateResConverterToProcessor(ResConverterComponent* c) {
    c->toProcessor->SetToItems(&c->toItems);
}

std::vector<ResConverterComponent*> ResConverterSystem::GetAllResConverters() {
    std::vector<ResConverterComponent*> all;
    chunk->Iterate<ResConverterComponentGroup>([&](ResConverterComponentGroup& g) { all.push_back(g.data1); });
    return all;
}

// Keeps a pointer into the save data, not a copy, so that data has to outlive its use here. The
// converters themselves are restored later, in OnSetupComponent.
void ResConverterSystem::Load(SaveData& saveData) {
    resConverterSaveDatas = &saveData.GetCurrentMapGroupData().ResConverters();
}

void ResConverterSystem::Save(SaveData&) {
    // Before Load there is no list to write to. The records go into the list Load picked, not into
    // one taken from the argument.
    if (!resConverterSaveDatas) return;
    chunk->Iterate<ResConverterComponentGroup>([&](ResConverterComponentGroup& g) {
        ResConverterComponent* c = g.data1;
        // Both processors are made together at set-up, so the check on one covers the other.
        // Converters without an id cannot be found again and are left out.
        if (!c->isSaveable || c->id.empty() || !c->fromProcessor) return;
        auto unconverted = c->fromProcessor->GetUnconvertedSaveData();
        auto converted = c->toProcessor->GetConvertedSaveData();
        const float consume = c->fromProcessor->ConsumeCooldown, produce = c->fromProcessor->ProduceCooldown;
        if (SaveData::ResConverterData* record = FindSaveData(c->id))
            record->Set(std::move(unconverted), std::move(converted), consume, produce);
        else
            resConverterSaveDatas->emplace_back(c->id, std::move(unconverted), std::move(converted), consume, produce);

        // Part-paid units go in a record of their own so that the converter's record keeps its
        // layout; it is written only once there is something to keep, and then kept up to date.
        auto pending = c->fromProcessor->GetPendingSaveData();
        // Looked up afresh because the emplace_back above may have moved the records. An existing
        // record is overwritten even with an empty list, so units paid off since the last save do
        // not come back.
        PendingID(c->id, pendingID);
        if (SaveData::ResConverterData* record = FindSaveData(pendingID))
            record->Set(std::move(pending), {}, 0.0f, 0.0f);
        else if (!pending.empty())
            resConverterSaveDatas->emplace_back(pendingID, std::move(pending), std::vector<SaveData::ResCountData>{},
                                                0.0f, 0.0f);
    });
}

// Turns "press" into "press#pending". Both kinds of record share one list, so no converter may
// have an id that equals another's with this ending.
void ResConverterSystem::PendingID(const std::string& id, std::string& out) {
    out.assign(id);
    out += "#pending";
}

// The current duration is passed in each frame, so increments also affect a converter that is
// already running. isActive is not consulted here: features and cooldowns are updated for
// deactivated converters too.
void ResConverterSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<ResConverterComponentGroup>(
        [](ResConverterComponentGroup& g, float dt) {
            ResConverterComponent* c = g.data1;
            c->fromProcessor->DecreaseCooldown(dt, c->convertDurationFormula->CurrentValue());
            for (auto& f : c->features) f->OnUpdate(dt);
        },
        deltaTime);
}

// The pointer leads into the vector and is good only until a record is added. With duplicate ids
// the first record wins.
SaveData::ResConverterData* ResConverterSystem::FindSaveData(const std::string& id) const {
    if (!resConverterSaveDatas) return nullptr;
    for (SaveData::ResConverterData& r : *resConverterSaveDatas)
        if (r.ID() == id) return &r;
    return nullptr;
}

// The order matters: the formula comes before the from processor that starts with its value, the
// processors before the features' Setup, and the saved state last, when everything that reacts to
// it is in place.
void ResConverterSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<ResConverterComponentGroup*>(group);
    ResConverterComponent* c = g->data1;

    c->isActive = c->isInitiallyActive;
    c->convertDurationFormula = std::make_unique<FormulaFloat_Incrementer>(c->baseConvertDuration);
    // Cleared before the features' Setup and WireCompanions run, so nothing from an earlier set-up
    // remains and what they set is not lost. An empty callback is allowed, as this system tests
    // each one before calling it.
    c->OnEnableTransactionCollider = nullptr;
    c->OnDisableTransactionCollider = nullptr;
    c->OnDoneConverting = nullptr;
    c->OnSpawnDisplayModels = nullptr;
    c->OnSpawnMultipleDisplayModels = nullptr;
    for (auto& f : c->features) f->OnResetRuntimeData();

    c->fromProcessor = ResConverterFromProcessor::CreateFromProcessor(
        c->fromMode, &c->fromItems, c->convertDurationFormula->CurrentValue(), [this, c] { Convert(c); });
    c->toProcessor = ResConverterToProcessor::CreateToProcessor(c->toMode, &c->toItems);

    // The back pointers are set before Setup, so a feature can reach its converter and the event
    // bus there.
    for (auto& f : c->features) {
        f->resConverter = c;
        f->gameEvent = gameEvent;
        f->Setup();
    }

    WireCompanions(c, *g->entity);

    // Restoring needs the item list as well as a record; without either, the converter starts with
    // fresh processors.
    if (c->isSaveable && !c->id.empty() && c->resItemList)
        if (const SaveData::ResConverterData* record = FindSaveData(c->id)) {
            c->fromProcessor->Load(*record, *c->resItemList);
            c->toProcessor->Load(*record, *c->resItemList);
            PendingID(c->id, pendingID);
            if (const SaveData::ResConverterData* pending = FindSaveData(pendingID))
                c->fromProcessor->LoadPending(pending->CurrentUnconverted(), *c->resItemList);
            // Features do not see the loaded input arrive as they would a delivery, so they are
            // told here that work is waiting.
            if (c->fromProcessor->GetUnconvertedCount() > 0) {
                const std::vector<ResCount> unconverted = c->fromProcessor->GetUnconverted();
                for (auto& f : c->features) f->OnStartConvertingAfterLoad(unconverted);
            }
        }
}

// Connects the converter to the components found on its own entity. The keeper link comes last on
// purpose: it replaces the spawner's OnSpawnDisplayModels, while OnSpawnMultipleDisplayModels
// stays with the spawner.
void ResConverterSystem::WireCompanions(ResConverterComponent* c, Entity& entity) {
    GameEvent* bus = gameEvent;
    ResConverterTransactorComponent* transactor = nullptr;
    if (entity.TryGetComponent(transactor)) {
        c->OnEnableTransactionCollider = [bus, transactor] {
            bus->OnEnableResConverterTransactor(transactor);
        };
        c->OnDisableTransactionCollider = [bus, transactor] {
            bus->OnDisableResConverterTransactor(transactor);
        };
    }
    ResConverterSpawnerComponent* spawner = nullptr;
    const bool hasSpawner = entity.TryGetComponent(spawner);
    if (hasSpawner) {
        c->OnSpawnDisplayModels = [bus, spawner](const std::vector<ResCount>& output) {
            bus->OnResConverterSpawnDisplayModels(spawner, output);
        };
        c->OnSpawnMultipleDisplayModels = [bus, spawner](const std::vector<ResCount>& batch,
                                                         const std::vector<ResCount>& total) {
            bus->OnResConverterSpawnMultipleDisplayModels(spawner, batch, total);
        };
    }
    ResConverterToKeeperComponent* link = nullptr;
    if (entity.TryGetComponent(link)) {
        engine::Transform* from = entity.transform;
        c->OnSpawnDisplayModels = [bus, link, c, from, hasSpawner](const std::vector<ResCount>& output) {
            // The pile may turn up after set-up, so a missing one is searched for at each
            // conversion. If there is still none, the return comes before anything is removed and
            // the output stays in the store.
            if (!link->resKeeper && bus->OnReevaluateResConverterToKeeper) bus->OnReevaluateResConverterToKeeper(link);
            if (!link->resKeeper) return;
            // With a spawner on the entity, the output waiting in the store is shown there for
            // the player, so only this conversion's output goes to the pile. Without one,
            // whatever waited (the pile was missing earlier) goes to the pile with it.
            const std::vector<ResCount> delivered = hasSpawner ? output : c->toProcessor->GetConverted();
            // Convert has already booked the output, so it must leave the store here or it would
            // exist twice. With 4 units waiting and 2 new ones, a spawner entity sends 2 and keeps
            // 4; without a spawner all 6 go. `delivered` is filled before the store is emptied.
            if (hasSpawner)
                c->toProcessor->RemoveConverted(delivered);
            else
                c->toProcessor->ResetConverted();
            bus->OnIncreaseKeeperItemsFromPos(link->resKeeper, delivered, false, {from});
        };
    }
}

// Shows the saved output first and then brings collider, objects and features in line with
// isActive. Both use callbacks or records that the first stage has prepared.
void ResConverterSystem::OnAfterSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<ResConverterComponentGroup*>(group);
    ResConverterComponent* c = g->data1;
    ResConverterSpawnerComponent* spawner = nullptr;
    if (c->isSaveable && !c->id.empty() && g->entity->TryGetComponent(spawner))
        if (const SaveData::ResConverterData* record = FindSaveData(c->id))
            gameEvent->OnResConverterSpawnDisplayModelsBySaveData(spawner, *record, c->resItemList);
    if (c->isActive)
        Activate(c);
    else
        Deactivate(c);
}

void ResConverterSystem::Activate(ResConverterComponent* c) {
    c->isActive = true;
    if (c->OnEnableTransactionCollider) c->OnEnableTransactionCollider();
    for (auto& go : c->objectsWhenActivated)
        if (go) go->SetActive(true);
    // This loop runs second, so an object in both lists ends up inactive here, and active after
    // Deactivate.
    for (auto& go : c->objectsWhenDeactivated)
        if (go) go->SetActive(false);
    for (auto& f : c->features) f->OnActivate();
}

void ResConverterSystem::Deactivate(ResConverterComponent* c) {
    c->isActive = false;
    if (c->OnDisableTransactionCollider) c->OnDisableTransactionCollider();
    for (auto& go : c->objectsWhenActivated)
        if (go) go->SetActive(false);
    for (auto& go : c->objectsWhenDeactivated)
        if (go) go->SetActive(true);
    for (auto& f : c->features) f->OnDeactivate();
}

// The output is booked before it is offered, because the keeper callback takes it out of the store
// again. The to processor's last items are read only after the booking that sets them.
void ResConverterSystem::Convert(ResConverterComponent* c) {
    const std::vector<ResCount> input = c->fromProcessor->GetLastConvertedItems();
    c->toProcessor->IncreaseConvertedCount(input);
    const std::vector<ResCount> output = c->toProcessor->GetLastConvertedItems();
    if (c->OnSpawnDisplayModels) c->OnSpawnDisplayModels(output);
    Report(c, input, output);
}

// Books `count` conversions in one go. The processor's last items are treated as one conversion's
// output and multiplied for the total: a batch of 2 units with count 5 makes 10.
void ResConverterSystem::MultipleConvert(ResConverterComponent* c, int count) {
    const std::vector<ResCount> input = c->fromProcessor->GetLastConvertedItems();
    c->toProcessor->IncreaseConvertedCount(input, count);
    const std::vector<ResCount> batch = c->toProcessor->GetLastConvertedItems();
    const std::vector<ResCount> total = ResCountUtility::Multiply(batch, count);
    if (c->OnSpawnMultipleDisplayModels) c->OnSpawnMultipleDisplayModels(batch, total);
    Report(c, input, total);
}

// Comes after the output was offered, so listeners find the store as the display or pile callback
// left it.
void ResConverterSystem::Report(ResConverterComponent* c, const std::vector<ResCount>& input,
                                const std::vector<ResCount>& output) {
    if (c->OnDoneConverting) c->OnDoneConverting(input, output);
    for (auto& f : c->features) f->OnConverted();
    // Read after every feature had its OnConverted, so input that a feature adds there holds back
    // OnConvertedAll.
    if (c->fromProcessor->GetUnconvertedCount() == 0)
        for (auto& f : c->features) f->OnConvertedAll();
    gameEvent->OnQuest_ResConverted(input, output);
}

}  // namespace game
