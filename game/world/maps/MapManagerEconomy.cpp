/*
 * Turns a map's rules into live prices and output, and computes what customers pay from them.
 * SetupMachineBuildings rebuilds cachedMachines from the machine rules, and
 * GetPriceWithTipInCurrentMap later sums prices from that list and passes the total through one
 * tip roll. Price multipliers are held twice, in the cached machines and in
 * machinePriceMultipliers_, so that a rebuilt list can be filled again. The setup methods use
 * gameEvent, which has to be set before they run.
 */
#include "game/world/maps/MapManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/FacilityMachineGroup.h"
#include "game/machines/ResConverterComponent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/world/maps/Map.h"
#include "game/world/maps/MapRules.h"

// The economy of a map: machine and building prices, the clear-count inflation, tips and the
// price multipliers that buffs and upgrades contribute per machine type.

namespace game {

namespace {

// Halves go to the even neighbour.
int RoundToEven(float value) {
    // Floor rounds towards minus infinity, so the fraction is in the range 0 to 1 for negative
    // values too: -2.5 gives floor -3 and fraction 0.5, and the odd -3 moves up to -2.
    const float floor = std::floor(value);
    const float fraction = value - floor;
    int result = static_cast<int>(floor);
    if (fraction > 0.5f || (fraction == 0.5f && result % 2 != 0)) ++result;
    return result;
}

// Keeps the table lookup in range for any count: a negative count uses entry 0, and 3 or more uses
// the last entry.
int InflationIndex(int totalClearCount) {
    return std::clamp(totalClearCount, 0, static_cast<int>(MapManager::inflationMultipliers.size()) - 1);
}

}  // namespace

// A machine without an item starts from a base price of 0. The money item only selects which value
// of the item is the price and is not kept.
MapManagerCachedMachine::MapManagerCachedMachine(game::MachineType machineType, game::ResItem* resItem,
                                                 BuildingComponent* building, ResConverterComponent* resConverter,
                                                 BuildingTransactorComponent* buildingTransactor,
                                                 BuffApplierComponent* buffApplier, const game::ResItem* resItemMoney)
    : machineType_(machineType),
      resItem_(resItem),
      building_(building),
      resConverter_(resConverter),
      buildingTransactor_(buildingTransactor),
      buffApplier_(buffApplier),
      productPriceFormula_(resItem ? resItem->GetResValue(resItemMoney) : 0, MIN_SUM_PRICE_MULTIPLIER) {}

// Only the table index is clamped, the count itself is not, so the result goes on growing after
// the last entry: 0 at one clear, 2.25 * 2 - 1 = 3.5 at two, 3 * 5 - 1 = 14 at five.
float MapManager::GetClearCountMultiplier(int totalClearCount) {
    return inflationMultipliers[static_cast<size_t>(InflationIndex(totalClearCount))] *
               static_cast<float>(totalClearCount) -
           1.0f;
}

// With no first map loaded no level counts as above the maximum.
bool MapManager::IsUpgradeAboveMaxInCurrentMap(const Upgrade* upgrade, int level) const {
    const Map* map = GetFirstMapWhenLoaded();
    return map && map->IsUpgradeAboveMax(upgrade, level);
}

int MapManager::GetUpgradeMinLevelInCurrentMap(const Upgrade* upgrade) const {
    const Map* map = GetFirstMapWhenLoaded();
    return map ? map->GetUpgradeMinLevel(upgrade) : 0;
}

float MapManager::GetUpgradePriceMultiplierInCurrentMap(const Upgrade* upgrade) const {
    const Map* map = GetFirstMapWhenLoaded();
    const float f = map ? map->GetUpgradePriceMultiplier(upgrade) : 1.0f;
    const int c = saveData ? saveData->GetTotalClearCount() : 0;
    // Without this a count of 0 would multiply the price by 0. From one clear on the full product
    // is used, with no 1 taken off, because this is a factor and not an increment: two clears give
    // f * 4.5.
    if (c < 1) return f;
    return f * (inflationMultipliers[static_cast<size_t>(InflationIndex(c))] * static_cast<float>(c));
}

void MapManager::SetupMachineBuildings(const std::vector<BuildingComponent*>& buildings, const Map& map) {
    // The old entries point at buildings and components found by the previous application, so the
    // list is emptied before anything is added.
    cachedMachines.clear();
    const auto& rules = map.mapRules->machineRules;
    // One slot per rule, in rule order, holding the first building with the rule's tag. A rule
    // without a building leaves its slot null, which keeps the positions aligned for the neighbour
    // lookup below.
    std::vector<BuildingComponent*> slots(rules.size(), nullptr);
    for (size_t k = 0; k < rules.size(); ++k)
        for (BuildingComponent* building : buildings)
            if (building && building->buildingTag == rules[k].buildingTag) {
                slots[k] = building;
                break;
            }

    for (size_t i = 0; i < slots.size(); ++i) {
        BuildingComponent* building = slots[i];
        if (!building || !building->owner() || !building->owner()->sceneObject) continue;
        Entity& entity = *building->owner();
        engine::Transform* parent = entity.sceneObject->transform().parent();
        if (!parent) continue;
        // The group is looked up on the building's parent object. A building without one is
        // skipped and not cached, so it adds nothing to customer prices.
        FacilityMachineGroup* group = parent->gameObject().GetComponent<FacilityMachineGroup>();
        if (!group) continue;
        // A slot is only filled by a tag match, so this search always finds a rule, and the uses
        // below need no null check.
        const MapRules::MachineRule* rule = nullptr;
        for (const auto& r : rules)
            if (r.buildingTag == building->buildingTag) {
                rule = &r;
                break;
            }

        ResConverterComponent* converter = nullptr;
        entity.TryGetComponent(converter);
        if (converter && !converter->toItems.empty()) {
            // Only the first output is replaced. The event is raised after the change, so that its
            // handlers see the new item.
            converter->toItems.front().item = rule->resItem;
            gameEvent->OnUpdateResConverterToProcessor(converter);
        }
        if (ShopTable* table = group->shopTable.get()) {
            ResKeeperComponent* keeper = nullptr;
            EntityComponent* tableEC = group->shopTableEC.get();
            Entity* tableEntity = tableEC ? tableEC->owner() : nullptr;
            // The icon and the first target item change together, so the table shows what its
            // keeper holds out for; without a keeper that has targets neither is touched.
            if (tableEntity && tableEntity->TryGetComponent(keeper) && !keeper->targetItems.empty()) {
                table->SetIcon(rule->resItem ? rule->resItem->icon : nullptr);
                keeper->targetItems.front() = rule->resItem;
            }
        }

        // The machine is given the transactor of the building in the next rule's slot, so the
        // order of the rules matters. The last machine, or one whose next slot is empty, gets no
        // Setup call here.
        BuildingComponent* next = i + 1 < slots.size() ? slots[i + 1] : nullptr;
        BuildingTransactorComponent* nextTransactor = nullptr;
        if (next && group->machine && next->owner() && next->owner()->TryGetComponent(nextTransactor))
            group->machine->Setup(nextTransactor);

        BuildingTransactorComponent* transactor = nullptr;
        entity.TryGetComponent(transactor);
        BuffApplierComponent* buffApplier = nullptr;
        entity.TryGetComponent(buffApplier);
        // The reference is valid only until the next emplace_back may move the vector's storage,
        // so it is used within this pass only.
        CachedMachine& machine = cachedMachines.emplace_back(rule->machineType, rule->resItem, building, converter,
                                                             transactor, buffApplier, map.resItemMoney);
        // The new formula knows only its base price. The contributions kept for this machine type
        // are added again here, or buffs and upgrades would be lost at each rebuild.
        if (const KeyedContributions<float>* kept = MachinePriceMultipliersOf(rule->machineType)) {
            kept->ForEach([&machine](int key, float multiplier) { machine.ProductPriceFormula().AddMultiplier(key, multiplier); });
        }
    }
}

void MapManager::SetupBuildings(const std::vector<BuildingComponent*>& buildings, const MapRules& rules, float m) {
    // GetClearCountMultiplier gives -1 at no clears and 0 at one, and with such an m no price
    // increment is added.
    if (m <= 0.0f || !gameEvent->OnAddBuildingTransactorPriceMultiplier) return;
    for (const auto& rule : rules.buildingRules) {
        // Rules without a multiplier key share key 0.
        const int key = rule.multiplierKey ? rule.multiplierKey->Key() : 0;
        // Unlike the machine slots, every building with the tag is affected. A rule increment of
        // 0.5 with m = 3.5 is passed on as 1.75.
        for (BuildingComponent* building : buildings) {
            if (!building || building->buildingTag != rule.buildingTag || !building->owner()) continue;
            BuildingTransactorComponent* transactor = nullptr;
            if (building->owner()->TryGetComponent(transactor))
                gameEvent->OnAddBuildingTransactorPriceMultiplier(transactor, key, rule.buildPriceMultiplierIncrement * m);
        }
    }
}

void MapManager::SetupEstateProduce(const std::vector<BuildingComponent*>& buildings, const MapRules& rules,
                                    float m) {
    for (const auto& rule : rules.estateProduceRules) {
        for (BuildingComponent* building : buildings) {
            if (!building || building->buildingTag != rule.buildingTag || !building->owner()) continue;
            ResConverterComponent* converter = nullptr;
            ResConverterFeatures::Feature_Estate_Producer* producer = nullptr;
            if (!building->owner()->TryGetComponent(converter) || !converter->TryGetFeatureEstateProducer(producer))
                continue;
            // A count of 3 with m = 3.5 gives 10.5 and becomes 10, while 1 gives 3.5 and becomes
            // 4.
            int count = RoundToEven(static_cast<float>(rule.produceCount) * m);
            // An m of 0 or below, or a product that rounds to 0, falls back to the rule's own
            // count. The interval is not scaled by m.
            if (count <= 0) count = rule.produceCount;
            producer->Override(count, rule.produceInterval);
        }
    }
}

// Gives null for a type outside the array; callers then skip the kept store.
KeyedContributions<float>* MapManager::MachinePriceMultipliersOf(MachineType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < machinePriceMultipliers_.size() ? &machinePriceMultipliers_[index] : nullptr;
}

void MapManager::AddMachineItemPriceMultiplier(MachineType type, int key, float multiplier) {
    // Stored even when no machine of this type is cached yet, so that a later
    // SetupMachineBuildings can apply it. The loop below brings the machines that already exist up
    // to date.
    if (KeyedContributions<float>* kept = MachinePriceMultipliersOf(type)) kept->Set(key, multiplier);
    for (CachedMachine& machine : cachedMachines)
        if (machine.MachineType() == type) machine.ProductPriceFormula().AddMultiplier(key, multiplier);
    if (gameEvent && gameEvent->OnUpdateAllUpgradeButtons) gameEvent->OnUpdateAllUpgradeButtons();
}

void MapManager::RemoveMachineItemPriceMultiplier(MachineType type, int key) {
    // Has to leave the kept store as well as the live formulas, or the next rebuild would bring
    // the multiplier back.
    if (KeyedContributions<float>* kept = MachinePriceMultipliersOf(type)) kept->Remove(key);
    for (CachedMachine& machine : cachedMachines)
        if (machine.MachineType() == type) machine.ProductPriceFormula().RemoveMultiplier(key);
    if (gameEvent && gameEvent->OnUpdateAllUpgradeButtons) gameEvent->OnUpdateAllUpgradeButtons();
}

// Unlike the machine multipliers, tip increments have no second store: one added before the
// formula exists is dropped.
void MapManager::AddTipChanceIncrement(int key, float increment) {
    if (tipChanceFormula) tipChanceFormula->AddIncrement(key, increment);
}

void MapManager::RemoveTipChanceIncrement(int key) {
    if (tipChanceFormula) tipChanceFormula->RemoveIncrement(key);
}

void MapManager::AddTipPriceMultiplier(int key, float increment) {
    if (tipMultiplierFormula) tipMultiplierFormula->AddIncrement(key, increment);
}

void MapManager::RemoveTipPriceMultiplier(int key) {
    if (tipMultiplierFormula) tipMultiplierFormula->RemoveIncrement(key);
}

int MapManager::TryMultiplyByTip(int price) const {
    if (!tipChanceFormula || !tipMultiplierFormula) return price;
    // A tipped price is cut to a whole number, not rounded: 5 at a multiplier of 1.5 is 7.5 and
    // becomes 7.
    if (engine::Random::value() < tipChanceFormula->CurrentValue())
        return static_cast<int>(tipMultiplierFormula->CurrentValue() * static_cast<float>(price));
    return price;
}

std::vector<ResCount> MapManager::GetPriceWithTipInCurrentMap(const std::vector<ResCount>& products) const {
    int price = 0;
    // A product that no cached machine has as its item adds nothing.
    for (const ResCount& entry : products)
        for (const CachedMachine& machine : cachedMachines)
            if (machine.ResItem() == entry.item) price += entry.count * machine.ProductPriceFormula().CurrentValue();
    // The tip is rolled once for the whole sum, not per product: two at 10 and one at 5 make 25,
    // and a 1.5 tip makes 37. A sum of 0 skips the roll.
    if (price > 0) price = TryMultiplyByTip(price);
    const Map* map = GetFirstMapWhenLoaded();
    // The result has exactly one entry, even at price 0; its item is null while no first map is
    // loaded.
    return {ResCount{map ? map->resItemMoney : nullptr, price}};
}

}  // namespace game
