/*
 * Fills a converter's display positions with models of its waiting output and, once the player's
 * wait in the collect area is over, hands the store to the player and lets matching models fly
 * there. Set-up ties the trigger area to OnCollectEnter and OnCollectExit, which start and stop
 * the countdown that OnUpdate runs down. A hand-over that gave something goes on to
 * SpawnCollectModels, which splits the given units between shown models and freshly made ones. The
 * list of shown models, the vacancy flags and vacantPosCount describe the same positions, so
 * placing and collecting have to change them together.
 */
#include "game/machines/ResConverterSpawnerSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSpawnerComponent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

using Spawner = ResConverterSpawnerComponent;

// Keeps the default gap while the whole row fits into COLLECT_DURATION, and otherwise divides that
// time by the count. 4 models keep 0.075 s, as 4 * 0.075 = 0.3; 20 models would need 1.5 s, so
// they get 0.75 / 20 = 0.0375 s. Counts of 0 or less get the default and do not reach the
// division.
float ResConverterUtilities::GetDelayPerDrop(int count) {
    if (count <= 0) return Spawner::DEFAULT_COLLECT_DELAY;
    if (static_cast<float>(count) * Spawner::DEFAULT_COLLECT_DELAY > Spawner::COLLECT_DURATION)
        return Spawner::COLLECT_DURATION / static_cast<float>(count);
    return Spawner::DEFAULT_COLLECT_DELAY;
}

void ResConverterSpawnerSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResConverterSpawnerComponentGroup>();
    chunk = ConnectSetup<&ResConverterSpawnerSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));

    GameEvent& e = *gameEvent;
    Assign(e.OnResConverterSpawnDisplayModels, engine::Bind<&ResConverterSpawnerSystem::SpawnDisplayModels>(this));
    Assign(e.OnResConverterSpawnMultipleDisplayModels, engine::Bind<&ResConverterSpawnerSystem::SpawnMultipleDisplayModels>(this));
    Assign(e.OnResConverterSpawnDisplayModelsBySaveData, engine::Bind<&ResConverterSpawnerSystem::SpawnDisplayModelsBySaveData>(this));
}

// Can run more than once for a record, so what the previous use left behind is dropped before
// anything is wired. The positions are kept, guarded by isInitialized.
void ResConverterSpawnerSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<ResConverterSpawnerComponentGroup*>(group);
    Spawner* s = g->data1;
    if (!s->isInitialized) InitializePositions(s);

    s->currentToDisplayModels.clear();
    // The old handler holds this record and would otherwise go on zeroing its countdown whenever
    // the earlier player stops.
    RemoveStopHandler(s);
    s->currentCollectingCollector = nullptr;
    s->isSlowedDownCollect = false;
    s->isCollecting = false;
    s->currentCollectDelay = 0.0f;
    // Emptied first because they are filled below only when the entity has a converter; OnUpdate
    // and SpawnCollectModels accept them empty.
    s->TryIncreaseCollectorItem = nullptr;
    s->GetConverted = nullptr;

    if (ColliderTriggerProxy* proxy = s->collectCollider.get()) {
        // Without clearing, a second set-up would add a second pair of handlers and one entry
        // would be handled twice.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, s](engine::Collider& other) { OnCollectEnter(s, other); };
        proxy->OnTriggerExitEvent += [this, s](engine::Collider& other) { OnCollectExit(s, other); };
    }

    // The converter makes its processors again at each of its set-ups, so they are looked up at
    // every call rather than held.
    ResConverterComponent* converter = nullptr;
    if (g->entity->TryGetComponent(converter)) {
        GameEvent* bus = gameEvent;
        // The processor fills `given`, which is returned next to the success flag. With no
        // processor the answer is nothing given, so no models fly.
        s->TryIncreaseCollectorItem = [bus, converter](ResCollectorComponent* collector) -> std::pair<bool, int> {
            int given = 0;
            if (!converter->toProcessor) return {false, 0};
            const bool any = converter->toProcessor->TryIncreaseCollectorItem(collector, bus, given);
            return {any, given};
        };
        s->GetConverted = [converter] {
            return converter->toProcessor ? converter->toProcessor->GetConverted() : std::vector<ResCount>{};
        };
    }
}

// Reads the parent's children into the position list and marks them all free. Without a parent,
// one is made at the entity's own origin with a single child, which gives the machine one
// position. If there is no scene to make it in, the list stays empty and vacantPosCount is 0, so
// no model can be placed.
void ResConverterSpawnerSystem::InitializePositions(Spawner* s) {
    Entity* entity = s->owner();
    if (!s->toDisplayModelParent && entity && entity->sceneObject && entity->sceneObject->scene()) {
        engine::Scene& scene = *entity->sceneObject->scene();
        engine::GameObject& parent = scene.CreateGameObject("ToDisplayModel Parent", entity->transform);
        parent.transform().set_localPosition(engine::Vector3::zero());
        parent.transform().set_localRotation(engine::Quaternion::identity());
        scene.CreateGameObject("_1", &parent.transform());
        s->toDisplayModelParent = &parent.transform();
    }
    s->toDisplayModelChildren.clear();
    if (engine::Transform* parent = s->toDisplayModelParent.get())
        for (int i = 0; i < parent->childCount(); ++i) s->toDisplayModelChildren.emplace_back(&parent->GetChild(i));
    s->toDisplayModelParentChildCount = static_cast<int>(s->toDisplayModelChildren.size());
    // Has to stay as long as toDisplayModelChildren, because an index found in one is used in the
    // other.
    s->isDisplayModelChildrenVacant.assign(s->toDisplayModelChildren.size(), true);
    s->vacantPosCount = s->toDisplayModelParentChildCount;
    s->lastFoundVacantIndex = -1;
    s->isInitialized = true;
}

// Counts the delay down and then tries a hand-over per frame for as long as the player stays, so
// output made meanwhile is passed on too. A delay of exactly 0 falls below 0 in the next frame
// with a positive dt and hands over in that same frame, which is how the stop handler ends the
// wait.
void ResConverterSpawnerSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<ResConverterSpawnerComponentGroup>(
        [this](ResConverterSpawnerComponentGroup& g, float dt) {
            Spawner* s = g.data1;
            if (!s->isCollecting || !s->currentCollectingCollector) return;
            // Counted down to below 0 once; from then on every frame tries a hand-over.
            if (s->currentCollectDelay >= 0.0f) {
                s->currentCollectDelay -= dt;
                if (s->currentCollectDelay >= 0.0f) return;
            }
            if (!s->TryIncreaseCollectorItem) return;
            // The amounts in the store are read again only after this call, so SpawnCollectModels
            // has to add `given` back to learn what was there before.
            const auto [any, given] = s->TryIncreaseCollectorItem(s->currentCollectingCollector);
            if (any) SpawnCollectModels(s, given);
        },
        deltaTime);
}

// A holder needs both a collector and a player input to start a hand-over; anything else that
// enters is ignored.
void ResConverterSpawnerSystem::OnCollectEnter(Spawner* s, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return;
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    if (!holder->owner()->TryGetComponent(collector) || !holder->owner()->TryGetComponent(input)) return;

    // Has to be set before StartCollecting, which reads it to choose the length of the wait.
    s->isSlowedDownCollect = true;
    // An entry without an exit in between (the player's collider switched off and on inside the
    // area) must not leave an earlier handler behind on the player's input.
    RemoveStopHandler(s);
    s->handlePlayerStopInput.input = input;
    s->handlePlayerStopInput.inputObject = holder->owner()->sceneObject;
    // The record goes with its holder; the handler does not write into it after that.
    engine::Ref<EntityComponent> self(s->owner()->sceneObject->GetComponent<EntityComponent>());
    // Stopping ends the wait outright: the countdown goes to 0 and the next update takes it below.
    // The token is kept so that RemoveStopHandler can take off this very handler.
    s->handlePlayerStopInput.token = input->OnStopped += [self, s] {
        if (!self) return;
        s->isSlowedDownCollect = false;
        s->currentCollectDelay = 0.0f;
    };
    StartCollecting(s, collector);
}

// An exit counts only for the collector being served, so another one leaving the area does not
// break off the running hand-over.
void ResConverterSpawnerSystem::OnCollectExit(Spawner* s, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return;
    ResCollectorComponent* collector = nullptr;
    PlayerInputComponent* input = nullptr;
    if (!holder->owner()->TryGetComponent(collector) || collector != s->currentCollectingCollector ||
        !holder->owner()->TryGetComponent(input))
        return;
    StopCollecting(s);
    RemoveStopHandler(s);
}

// A running collection is left as it is: a repeated entry neither restarts the countdown nor
// changes the collector. With the default values the slowed wait is 0.5 * 20 = 10 s, against 0.5 s
// without the slow-down.
void ResConverterSpawnerSystem::StartCollecting(Spawner* s, ResCollectorComponent* collector) {
    if (s->isCollecting) return;
    s->currentCollectingCollector = collector;
    s->isCollecting = true;
    s->currentCollectDelay =
        s->collectDelayDuration * (s->isSlowedDownCollect ? s->collectDelaySlowedDownMultiplier : 1.0f);
}

// currentCollectDelay may keep its old value, since OnUpdate skips the record while isCollecting
// is false and StartCollecting sets the delay anew.
void ResConverterSpawnerSystem::StopCollecting(Spawner* s) {
    s->currentCollectingCollector = nullptr;
    s->isCollecting = false;
}

// May be called with no handler set, as the input pointer is then null. The record is emptied even
// when the input's scene object is gone, so a second call does nothing.
void ResConverterSpawnerSystem::RemoveStopHandler(Spawner* s) {
    Spawner::StopInputHandler& h = s->handlePlayerStopInput;
    if (h.input && h.inputObject) h.input->OnStopped -= h.token;
    h = Spawner::StopInputHandler{};
}

// Takes the lowest free index, so positions fill in child order and a gap is closed before later
// places are used.
int ResConverterSpawnerSystem::FindVacantIndex(Spawner* s) {
    s->lastFoundVacantIndex = -1;
    for (size_t i = 0; i < s->isDisplayModelChildrenVacant.size(); ++i)
        if (s->isDisplayModelChildrenVacant[i]) {
            s->lastFoundVacantIndex = static_cast<int>(i);
            break;
        }
    return s->lastFoundVacantIndex;
}

// The checks that can fail come before the vacancy flag and vacantPosCount change, so a false
// result leaves the bookkeeping as it was. The template must carry a ResDropComponent.
bool ResConverterSpawnerSystem::SpawnDisplayModel(Spawner* s, EntityComponent* prefab) {
    ResDropComponent* authored = nullptr;
    if (!prefab || !prefab->TryGetComponentRaw(authored)) return false;
    const int index = FindVacantIndex(s);
    if (index < 0) return false;
    engine::Transform* parent = s->toDisplayModelParent.get();
    engine::Transform* pos = s->toDisplayModelChildren[static_cast<size_t>(index)].get();
    if (!parent || !pos || !gameEvent->OnDropRes) return false;
    ResDropComponent* drop = gameEvent->OnDropRes(prefab, parent->position(), pos->position());
    // Without a drop (no pool to take it from) the position stays free for the next model.
    if (!drop || !drop->owner()) return false;
    s->isDisplayModelChildrenVacant[static_cast<size_t>(index)] = false;
    --s->vacantPosCount;
    engine::Transform* t = drop->owner()->transform;
    t->set_rotation(pos->rotation());
    // The parent link also tells which position the model occupies: CollectDisplayModels finds the
    // position through it, and SpawnDisplayModelsBySaveData looks at these children to see whether
    // a position is taken.
    t->SetParent(pos);
    s->currentToDisplayModels.push_back(drop);
    return true;
}

// Only whole groups count: 7 units at one model per 3 give 2 models, and the odd unit is not
// carried over to the next call. With an override the units of all entries are added up first,
// otherwise each entry is divided by itself. So 2 + 2 units of two items at one per 3 give 1 model
// with an override and none without.
void ResConverterSpawnerSystem::SpawnDisplayModels(Spawner* s, const std::vector<ResCount>& output) {
    const int every = s->spawnToDisplayModelEveryCount;
    if (every <= 0) return;
    if (EntityComponent* model = s->overrideToDisplayModel.get()) {
        const int n = ResCountUtility::SumCount(output) / every;
        for (int i = 0; i < n && s->vacantPosCount > 0; ++i) SpawnDisplayModel(s, model);
        return;
    }
    for (const ResCount& entry : output) {
        EntityComponent* model = entry.item ? entry.item->DisplayModel() : nullptr;
        if (!model) continue;
        const int n = entry.count / every;
        for (int i = 0; i < n && s->vacantPosCount > 0; ++i) SpawnDisplayModel(s, model);
    }
}

void ResConverterSpawnerSystem::SpawnMultipleDisplayModels(Spawner* s, const std::vector<ResCount>& batch,
                                                           const std::vector<ResCount>& total) {
    const int n = std::min(ResCountUtility::SumCount(total), s->vacantPosCount);
    for (int i = 0; i < n && s->vacantPosCount > 0; ++i) SpawnDisplayModels(s, batch);
}

// First recounts the vacancy from what really hangs under the positions, then places models for
// the saved output on the free ones. The recount has to come first because the placing loops stop
// by vacantPosCount.
void ResConverterSpawnerSystem::SpawnDisplayModelsBySaveData(Spawner* s, const SaveData::ResConverterData& data,
                                                             const ResItemList* list) {
    // Models that went back to the pool still hang under their positions.
    s->vacantPosCount = 0;
    for (size_t i = 0; i < s->toDisplayModelChildren.size(); ++i) {
        engine::Transform* pos = s->toDisplayModelChildren[i].get();
        if (!pos) {
            // A position whose object is gone counts as taken, so FindVacantIndex does not offer
            // it.
            s->isDisplayModelChildrenVacant[i] = false;
            continue;
        }
        // Runs backwards because SetParent(nullptr) takes the child out of the list, which would
        // make a rising index skip the one after it. Active models stay and keep their position
        // taken.
        for (int k = pos->childCount() - 1; k >= 0; --k) {
            engine::Transform& child = pos->GetChild(k);
            if (!child.gameObject().activeSelf()) child.SetParent(nullptr);
        }
        const bool vacant = pos->childCount() == 0;
        s->isDisplayModelChildrenVacant[i] = vacant;
        if (vacant) ++s->vacantPosCount;
    }

    const int every = s->spawnToDisplayModelEveryCount;
    if (every <= 0) return;
    if (EntityComponent* model = s->overrideToDisplayModel.get()) {
        const int n = ResCountDataUtility::SumCount(data.CurrentConverted()) / every;
        for (int i = 0; i < n && s->vacantPosCount > 0; ++i) SpawnDisplayModel(s, model);
        return;
    }
    // Saved entries hold item IDs, and the list is needed to turn them into items with models. The
    // override above works on the counts alone and does without it.
    if (!list) return;
    for (const SaveData::ResCountData& entry : data.CurrentConverted()) {
        ResItem* item = nullptr;
        if (!list->TryGet(entry.ID(), item) || !item) continue;
        EntityComponent* model = item->DisplayModel();
        if (!model) continue;
        const int n = entry.Count() / every;
        for (int i = 0; i < n && s->vacantPosCount > 0; ++i) SpawnDisplayModel(s, model);
    }
}

// Decides which models fly, counting one unit per position. Take 10 positions: 12 units left after
// giving 3 still back every position, so 3 new models fly. 5 left after giving 8 means 13 before,
// so 3 units had no position: 3 new models fly along with 5 shown ones. 2 left after giving 5
// means 7 before, so all 5 are taken from the shown ones.
void ResConverterSpawnerSystem::SpawnCollectModels(Spawner* s, int given) {
    const std::vector<ResCount> store = s->GetConverted ? s->GetConverted() : std::vector<ResCount>{};
    const int remaining = ResCountUtility::SumCount(store);
    const int positions = s->toDisplayModelParentChildCount;
    // With no positions at all, this branch is taken for any amount.
    if (remaining >= positions) {
        // Every position is still backed by a unit in the store: the shown models stay.
        SpawnNewCollectModels(s, given, store);
        return;
    }
    // The units that had no position before the hand-over.
    const int extra = remaining + given - positions;
    if (extra <= 0) {
        CollectDisplayModels(s, given);
        return;
    }
    // The limit drops only the new models; the shown ones are still collected below.
    if (extra < Spawner::DONT_SPAWN_EXTRA_DISPLAY_MODELS_COUNT) SpawnNewCollectModels(s, extra, store);
    if (given - extra > 0) CollectDisplayModels(s, given - extra);
}

// The delay falls by one step with each model made: 3 models at 0.075 s get 0.225, 0.15 and 0.075.
// A failed attempt does not raise `made`, so the next model takes over its delay.
void ResConverterSpawnerSystem::SpawnNewCollectModels(Spawner* s, int count, const std::vector<ResCount>& store) {
    if (count <= 0) return;
    const float d = ResConverterUtilities::GetDelayPerDrop(count);
    // The first one made arrives last.
    int made = 0;
    if (EntityComponent* model = s->overrideToDisplayModel.get()) {
        for (int i = 0; i < count; ++i)
            if (SpawnNewCollectModel(s, model, static_cast<float>(count - made) * d)) ++made;
        return;
    }
    for (const ResCount& entry : store) {
        if (made >= count) return;
        EntityComponent* model = entry.item ? entry.item->DisplayModel() : nullptr;
        if (!model) continue;
        for (int i = 0; i < entry.count && made < count; ++i)
            if (SpawnNewCollectModel(s, model, static_cast<float>(count - made) * d)) ++made;
    }
}

// Makes the model at the parent's place with the same point for both ends and sends it off at
// once. It takes no position and is not entered in currentToDisplayModels, so the vacancy
// bookkeeping is untouched.
bool ResConverterSpawnerSystem::SpawnNewCollectModel(Spawner* s, EntityComponent* prefab, float delay) {
    engine::Transform* parent = s->toDisplayModelParent.get();
    if (!parent || !gameEvent->OnDropRes) return false;
    const engine::Vector3 at = parent->position();
    ResDropComponent* drop = gameEvent->OnDropRes(prefab, at, at);
    if (!drop || !drop->owner()) return false;
    drop->owner()->transform->SetParent(parent);
    CollectModel(s, drop, delay);
    return true;
}

// Takes models from the end of the list, newest first, and frees their positions. The newest gets
// the longest delay: of 3, it waits 3 steps and the oldest 1. A count above the number of shown
// models is cut to that number.
void ResConverterSpawnerSystem::CollectDisplayModels(Spawner* s, int count) {
    std::vector<ResDropComponent*>& shown = s->currentToDisplayModels;
    const int c = std::min(count, static_cast<int>(shown.size()));
    if (c <= 0) return;
    const float d = ResConverterUtilities::GetDelayPerDrop(c);
    for (int i = 0; i < c; ++i) {
        ResDropComponent* drop = shown[shown.size() - 1 - static_cast<size_t>(i)];
        Entity* entity = drop->owner();
        if (!entity) continue;
        const engine::Transform* pos = entity->transform->parent();
        for (size_t k = 0; k < s->toDisplayModelChildren.size(); ++k)
            if (s->toDisplayModelChildren[k].get() == pos) {
                // The check keeps vacantPosCount from rising for a position that is already free.
                if (!s->isDisplayModelChildrenVacant[k]) {
                    s->isDisplayModelChildrenVacant[k] = true;
                    ++s->vacantPosCount;
                }
                break;
            }
        // A model that already went back to the pool frees its position but does not fly.
        if (entity->inPlay()) CollectModel(s, drop, static_cast<float>(c - i) * d);
    }
    // Cut only after the loop, which counts back from the full size.
    shown.resize(shown.size() - static_cast<size_t>(c));
}

// Without a collector or a collect position the end is null and is passed on as such. The buff
// does not wait for the flight: it is applied in this call, while the model still has its delay
// ahead.
void ResConverterSpawnerSystem::CollectModel(Spawner* s, ResDropComponent* drop, float delay) {
    ResCollectorComponent* collector = s->currentCollectingCollector;
    gameEvent->OnSetTrueResDropCanBeCollected(drop);
    engine::Transform* end = collector && collector->GetCurrentCollectPos ? collector->GetCurrentCollectPos() : nullptr;
    gameEvent->OnCollectResDrop(drop, end, delay);
    BuffApplierComponent* applier = nullptr;
    if (drop->buff && collector && collector->owner() && collector->owner()->TryGetComponent(applier) &&
        gameEvent->OnApplyBuff)
        gameEvent->OnApplyBuff(applier, drop->buff, std::nullopt);
}

}  // namespace game
