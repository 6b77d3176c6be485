/*
 * Defines what counts each kind of quest up and where its guide points. A kind's SetupEvents runs
 * the set-up actions, then adds a handler to a GameEvent delegate that passes matching events to
 * the count action it was given. The guide overrides look up the nearest building, drop or object
 * through the bus and report its transform through Found. Two kinds also compute their target
 * count from the character spawners. Nothing here writes to the quest assets, which are shared
 * between runs.
 */
#include "game/progression/QuestKinds.h"

#include "game/progression/BuffDropComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/dormant/ResObjID.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTag.h"
#include "game/machines/GetBuildingParameters.h"
#include "game/machines/SplitObjComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/Upgrade.h"
#include "game/resources/GetResDropParameters.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/pollution/PollutionAreaComponent.h"

namespace game {
namespace {

using BuildingState = GetBuildingParameters::BuildingComponentState;

// Compares by pointer, so two assets with equal contents are still different entries.
template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Returns null when the bus has no building query or no tags are given, so callers can pass an
// authored list without testing it first. The tags are taken by value because they are moved into
// the query.
BuildingComponent* NearestBuilding(GameEvent* gameEvent, engine::Vector3 pos, std::vector<BuildingTag*> tags,
                                   BuildingState state) {
    if (!gameEvent->GetNearestBuilding || tags.empty()) return nullptr;
    return gameEvent->GetNearestBuilding(GetBuildingParameters(pos, std::move(tags), state));
}

// Accepts null and records without an owner, which lets the result of a bus query be passed
// straight in.
engine::Transform* EntityTransform(const IComponent* record) {
    return record && record->owner() ? record->owner()->transform : nullptr;
}

// The point a guide shows for a building: its pivot, or the building itself without one.
engine::Transform* PivotOf(const BuildingComponent* building) {
    if (!building) return nullptr;
    if (engine::Transform* pivot = building->buildingPivotPos.get()) return pivot;
    return EntityTransform(building);
}

// Keeps the two results of a guide lookup in step: the return value is true exactly when target is
// not null, and a failed lookup also clears what the caller had in target.
bool Found(engine::Transform*& target, engine::Transform* found) {
    target = found;
    return found != nullptr;
}

// The guide of the item kinds: resource objects are never found, so a building of the listed
// tags, else a drop of the item when asked for.
// The drop query of the guides, reused so that the periodic guide allocates nothing once its
// lists have grown; the query is only read during the call.
GetResDropParameters& DropQuery(engine::Vector3 pos, int minItemCount) {
    // One query object is shared by all callers, so each call overwrites the one before. Fill the
    // lists after calling DropQuery, and do not keep the reference past the bus call. Clearing the
    // lists matters because the kinds fill different ones: a leftover item from one quest would
    // otherwise narrow the search of the next.
    static GetResDropParameters query;
    query.TargetPos = pos;
    query.MinItemCount = minItemCount;
    query.AnyResItems.clear();
    query.AnyValues.clear();
    return query;
}

bool ResItemTarget(GameEvent* gameEvent, engine::Vector3 pos, ResItem* item, const std::vector<BuildingTag*>& tags,
                   bool searchDrops, engine::Transform*& target) {
    target = nullptr;
    // Listed tags decide the outcome alone: when no built building with one of them is found, the
    // guide has no target, and drops are not tried even if searchDrops is set.
    if (!tags.empty()) return Found(target, PivotOf(NearestBuilding(gameEvent, pos, tags, BuildingState::Built)));
    if (!searchDrops || !gameEvent->GetNearestResDrop) return false;
    GetResDropParameters& query = DropQuery(pos, 1);
    query.AnyResItems.push_back(item);
    return Found(target, EntityTransform(gameEvent->GetNearestResDrop(query)));
}

}  // namespace

// The set-up actions run before the handler is added, so an increase they raise during that call
// does not reach this handler.
void Quest_ResItemIncreased::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    // The handler keeps a raw pointer to this asset and is never removed, so the asset has to
    // outlive the bus. It reads resItem when the event arrives, not at set-up.
    gameEvent->OnQuest_ResItemIncreased += [this, count = std::move(count)](ResItem* item, int amount) {
        // The whole amount counts: an increase of 5 moves the quest by 5, not by 1.
        if (item == resItem) count(amount);
    };
}

bool Quest_ResItemIncreased::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                           engine::Transform*& target) {
    return ResItemTarget(gameEvent, playerPos, resItem, buildingsWithResItem, alsoSearchResDrops, target);
}

void Quest_ResItemDecreased::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_ResItemDecreased += [this, count = std::move(count)](ResItem* item, int amount) {
        if (item == resItem) count(amount);
    };
}

bool Quest_ResItemDecreased::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                           engine::Transform*& target) {
    // Drops are not searched for this kind, so with no buildings listed it has no guide target.
    return ResItemTarget(gameEvent, playerPos, resItem, buildingsWithResItem, false, target);
}

void Quest_ResItemWithAnyValue::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    // Counts how many of the listed values the item reaches, whatever the amount. With thresholds
    // of 10 and 5, an item worth 12 and 5 counts 2, even if seven of it arrived at once; an item
    // worth 9 and 5 counts 1.
    gameEvent->OnQuest_ResItemIncreased += [this, count = std::move(count)](ResItem* item, int /*amount*/) {
        if (!item) return;
        int met = 0;
        // An entry without an item is skipped and can never be met.
        for (const ResCount& value : targetValues)
            if (value.item && item->GetResValue(value.item) >= value.count) ++met;
        if (met > 0) count(met);
    };
}

bool Quest_ResItemWithAnyValue::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                              engine::Transform*& target) {
    target = nullptr;
    if (!gameEvent->GetNearestResDrop) return false;
    GetResDropParameters& query = DropQuery(playerPos, minResDropItemCount);
    // DropQuery has emptied the item list, so the search here goes by values and minimum item
    // count alone.
    query.AnyValues.assign(targetValues.begin(), targetValues.end());
    return Found(target, EntityTransform(gameEvent->GetNearestResDrop(query)));
}

void Quest_AnyResConverted::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    // Only the outputs matter, and only those in resItems. Outputs of 3 listed, 2 unlisted and 1
    // listed count 4.
    gameEvent->OnQuest_ResConverted += [this, count = std::move(count)](const std::vector<ResCount>& /*from*/,
                                                                         const std::vector<ResCount>& to) {
        int sum = 0;
        for (const ResCount& output : to)
            if (Contains(resItems, output.item)) sum += output.count;
        // A conversion with no listed output leaves the count action uncalled.
        if (sum != 0) count(sum);
    };
}

bool Quest_AnyResConverted::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                          engine::Transform*& target) {
    // An empty building list gives null from NearestBuilding, which passes through PivotOf and
    // Found as no target.
    return Found(target, PivotOf(NearestBuilding(gameEvent, playerPos, buildings, BuildingState::Built)));
}

void Quest_ResConverterTransactorPaidCount::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_ResConverterTransactorPaid += [this, count = std::move(count)](
                                                         const std::string& converterID,
                                                         const std::vector<ResCount>& paid) {
        // The converter is matched by its id string, so converters that share an id all count
        // towards the quest.
        if (converterID != resConverterID) return;
        int sum = 0;
        // Units are added up whatever the item is: a payment of 20 of one and 5 of another counts
        // 25.
        for (const ResCount& entry : paid) sum += entry.count;
        if (sum != 0) count(sum);
    };
}

bool Quest_ResConverterTransactorPaidCount::TryGetTutorialVisualAidTarget(GameEvent* gameEvent,
                                                                          engine::Vector3 playerPos,
                                                                          engine::Transform*& target) {
    return Found(target, PivotOf(NearestBuilding(gameEvent, playerPos, buildings, BuildingState::Built)));
}

void Quest_AnySplitObjSplitted::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    // The event carries no data and there is nothing to match, so the handler holds only the count
    // action and not the asset.
    gameEvent->OnQuest_AnySplitObjSplitted += [count = std::move(count)] { count(1); };
}

bool Quest_AnySplitObjSplitted::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                              engine::Transform*& target) {
    return Found(target, EntityTransform(gameEvent->GetNearestSplitObj(playerPos)));
}

void Quest_AnyUpgraded::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_Upgraded += [this, count = std::move(count)](Upgrade* upgraded, int /*level*/) {
        // One purchase counts 1 whatever level it reaches, and buying the same upgrade again
        // counts again.
        if (Contains(upgrades, upgraded)) count(1);
    };
}

bool Quest_AnyUpgraded::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                      engine::Transform*& target) {
    // This test is needed as well as the one in NearestBuilding: a list holding one null tag is
    // not empty, so it would be sent off as a query.
    if (!buildingThatCanUpgrade) return Found(target, nullptr);
    return Found(target,
                 PivotOf(NearestBuilding(gameEvent, playerPos, {buildingThatCanUpgrade}, BuildingState::Ignore)));
}

void Quest_Upgraded::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_Upgraded += [this, count = std::move(count)](Upgrade* upgraded, int /*level*/) {
        // The null test keeps a quest whose upgrade is unset from counting an event that carries
        // no upgrade.
        if (upgraded && upgraded == upgrade) count(1);
    };
}

bool Quest_Upgraded::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                   engine::Transform*& target) {
    // Without a tag there is no guide, but counting goes on, as the tag serves only the lookup.
    if (!buildingThatCanUpgrade) return Found(target, nullptr);
    return Found(target,
                 PivotOf(NearestBuilding(gameEvent, playerPos, {buildingThatCanUpgrade}, BuildingState::Ignore)));
}

void Quest_BuildingBuilt::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_BuildingBuilt += [this, count = std::move(count)](BuildingTag* tag) {
        if (tag == buildingTag) count(1);
    };
}

// Points at a building that is still to be built, and at the entity itself, not at the pivot that
// PivotOf would choose.
bool Quest_BuildingBuilt::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                        engine::Transform*& target) {
    if (!buildingTag) return Found(target, nullptr);
    return Found(target,
                 EntityTransform(NearestBuilding(gameEvent, playerPos, {buildingTag}, BuildingState::NotBuilt)));
}

void Quest_CharacterSpawned::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    // Counting looks at the spawned id alone; buildingTag plays no part in it and serves only the
    // guide below.
    gameEvent->OnQuest_CharacterSpawned += [this, count = std::move(count)](ResObjID* spawned) {
        if (Contains(resObjIDs, spawned)) count(1);
    };
}

bool Quest_CharacterSpawned::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                           engine::Transform*& target) {
    if (!buildingTag) return Found(target, nullptr);
    return Found(target,
                 EntityTransform(NearestBuilding(gameEvent, playerPos, {buildingTag}, BuildingState::NotBuilt)));
}

void Quest_PollutionAreaUnpolluted_Building::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    // The area counts through the building on its own entity. An area without an owner, or on an
    // entity that has no building, is ignored.
    gameEvent->OnQuest_PollutionAreaUnpolluted += [this, count = std::move(count)](PollutionAreaComponent* area) {
        Entity* entity = area ? area->owner() : nullptr;
        BuildingComponent* building = nullptr;
        if (entity && entity->TryGetComponent(building) && building->buildingTag == buildingTag) count(1);
    };
}

// Goes the other way from the handler, from the tag to the nearest building and then to the area
// on that building's entity. Only the nearest building is tried: if it has no area, the result is
// null.
PollutionAreaComponent* Quest_PollutionAreaUnpolluted_Building::FindArea(GameEvent* gameEvent,
                                                                         engine::Vector3 playerPos) const {
    if (!buildingTag) return nullptr;
    BuildingComponent* building = NearestBuilding(gameEvent, playerPos, {buildingTag}, BuildingState::Ignore);
    PollutionAreaComponent* area = nullptr;
    if (building && building->owner()) building->owner()->TryGetComponent(area);
    return area;
}

// The start and clear calls are given no player position, so it is looked up here; without a
// player there is no area.
PollutionAreaComponent* Quest_PollutionAreaUnpolluted_Building::FindAreaNearPlayer(GameEvent* gameEvent) const {
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    engine::Transform* transform = EntityTransform(player);
    return transform ? FindArea(gameEvent, transform->position()) : nullptr;
}

// The base call comes first, so the authored start actions have already run when the area is
// looked up. The highlight does not depend on the visual aid flags.
void Quest_PollutionAreaUnpolluted_Building::TriggerOnStarted(GameEvent* gameEvent) {
    Quest::TriggerOnStarted(gameEvent);
    if (PollutionAreaComponent* area = FindAreaNearPlayer(gameEvent)) gameEvent->OnHighlightPollutionArea(area);
}

bool Quest_PollutionAreaUnpolluted_Building::TryGetTutorialVisualAidTarget(GameEvent* gameEvent,
                                                                           engine::Vector3 playerPos,
                                                                           engine::Transform*& target) {
    return Found(target, EntityTransform(FindArea(gameEvent, playerPos)));
}

// The area is looked up again from where the player stands now, because a shared asset cannot
// remember which one a run highlighted.
void Quest_PollutionAreaUnpolluted_Building::TriggerClearedEvent(GameEvent* gameEvent) {
    if (PollutionAreaComponent* area = FindAreaNearPlayer(gameEvent)) gameEvent->OnUnhighlightPollutionArea(area);
}

void Quest_BuffContainerApplied::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_BuffContainerApplied += [this, count = std::move(count)](BuffContainer* applied) {
        // As with a single upgrade, the null test stops an unset container from matching an event
        // without one.
        if (applied && applied == buffContainer) count(1);
    };
}

bool Quest_BuffContainerApplied::TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                                               engine::Transform*& target) {
    // The guide leads to a drop of the container to be applied; with no drop query on the bus it
    // has no target.
    if (!gameEvent->GetNearestBuffDrop) return Found(target, nullptr);
    return Found(target, EntityTransform(gameEvent->GetNearestBuffDrop(playerPos, buffContainer)));
}

void Quest_VehicleApplied::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_VehicleApplied += [this, count = std::move(count)](VehicleType type) {
        // Each matching event counts 1, so applying the same vehicle type twice counts 2.
        if (type == vehicleType) count(1);
    };
}

void Quest_ResObjDied::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_ResObjDied += [this, count = std::move(count)](ResObjID* died) {
        if (died == resObjID) count(1);
    };
}

void Quest_AnyResObjDied::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    gameEvent->OnQuest_ResObjDied += [this, count = std::move(count)](ResObjID* died) {
        // The ids share one count: with two ids listed, three deaths of the first and one of the
        // second make 4.
        if (Contains(resObjIDs, died)) count(1);
    };
}

void Quest_AllResObjDied::SetupEvents(GameEvent* gameEvent, CountAction count) {
    RunSetupActions(gameEvent);
    // Any death counts, even one reported with a null id, so the handler needs nothing from the
    // asset.
    gameEvent->OnQuest_ResObjDied += [count = std::move(count)](ResObjID* /*died*/) { count(1); };
}

// The living resource objects have no owner in the running game: the authored target stands for
// them. The character spawners' maximum counts are asked of the spawners in play.
int Quest_AllResObjDied_RagdollBull::CalculateTargetCount(GameEvent* gameEvent) const {
    // The spawners are asked even when includeCharacterSpawners is off; the answer is then left
    // out of the sum.
    const long long spawners = gameEvent->GetAllCharacterSpawnersMaxCountSum();
    long long target = targetCount + (includeCharacterSpawners ? spawners : 0);
    // The adjustment is a percentage of the sum so far, cut towards zero. An authored 50 plus 30
    // from spawners is 80, and 10 percent adds 8 to make 88; with 55 it would add 5.
    target += target * adjustTargetCount / 100;
    // Values of roundTo below 1 switch rounding off, which also avoids a division by zero.
    if (roundTo >= 1) {
        // Goes to the nearest multiple, up or down: 88 with a roundTo of 25 is 3.52 multiples,
        // which becomes 4 and gives 100. A half goes to the even multiple in the default rounding
        // mode, so 50 with a roundTo of 20 gives 40.
        const double multiples = std::nearbyint(static_cast<double>(target) / roundTo);
        target = static_cast<long long>(multiples) * roundTo;
    }
    // The sums are made in long long, and the limit brings the result back into the range of int
    // before the cast; a strongly negative adjustment ends at 0.
    return static_cast<int>(std::clamp<long long>(target, 0, 1'000'000'000));
}

// Here adjustTargetCount is a number of deaths and not a percentage, and nothing is rounded: an
// authored 40, 25 from spawners and an adjustment of -5 give 60.
int Quest_AnyResObjDied_CrazyGorilla::CalculateTargetCount(GameEvent* gameEvent) const {
    const long long spawners = gameEvent->GetAllCharacterSpawnersMaxCountSum();
    const long long target =
        static_cast<long long>(targetCount) + (includeCharacterSpawners ? spawners : 0) + adjustTargetCount;
    return static_cast<int>(std::clamp<long long>(target, 0, 1'000'000'000));
}

// Each registration names the base whose fields the kind also has, so only its own fields are
// listed. A field added to a kind has to be added to its line here as well to be registered.
ZX_REGISTER(Quest_ResItemIncreased, ZX_BASES(game::Quest), resItem, resObjsWithResItem, buildingsWithResItem,
            alsoSearchResDrops);
ZX_REGISTER(Quest_ResItemDecreased, ZX_BASES(game::Quest), resItem, resObjsWithResItem, buildingsWithResItem);
ZX_REGISTER(Quest_ResItemWithAnyValue, ZX_BASES(game::Quest), targetValues, minResDropItemCount);
ZX_REGISTER(Quest_AnyResConverted, ZX_BASES(game::Quest), resItems, buildings);
ZX_REGISTER(Quest_ResConverterTransactorPaidCount, ZX_BASES(game::Quest), resConverterID, buildings);
ZX_REGISTER(Quest_AnySplitObjSplitted, ZX_BASES(game::Quest));
ZX_REGISTER(Quest_AnyUpgraded, ZX_BASES(game::Quest), upgrades, buildingThatCanUpgrade);
ZX_REGISTER(Quest_Upgraded, ZX_BASES(game::Quest), upgrade, buildingThatCanUpgrade);
ZX_REGISTER(Quest_BuildingBuilt, ZX_BASES(game::Quest), buildingTag);
ZX_REGISTER(Quest_CharacterSpawned, ZX_BASES(game::Quest), resObjIDs, buildingTag);
ZX_REGISTER(Quest_PollutionAreaUnpolluted_Building, ZX_BASES(game::Quest), buildingTag);
ZX_REGISTER(Quest_BuffContainerApplied, ZX_BASES(game::Quest), buffContainer);
ZX_REGISTER(Quest_VehicleApplied, ZX_BASES(game::Quest), vehicleType);
ZX_REGISTER(Quest_ResObjDied, ZX_BASES(game::Quest), resObjID);
ZX_REGISTER(Quest_AnyResObjDied, ZX_BASES(game::Quest), resObjIDs);
ZX_REGISTER(Quest_AllResObjDied, ZX_BASES(game::Quest));
ZX_REGISTER(Quest_ResItemIncreased_RagdollBull, ZX_BASES(game::Quest_ResItemIncreased));
// These three settings are read only by CalculateTargetCount.
ZX_REGISTER(Quest_AllResObjDied_RagdollBull, ZX_BASES(game::Quest_AllResObjDied), adjustTargetCount, roundTo,
            includeCharacterSpawners);
ZX_REGISTER(Quest_AnyResObjDied_CrazyGorilla, ZX_BASES(game::Quest_AnyResObjDied), adjustTargetCount,
            includeCharacterSpawners);

}  // namespace game
