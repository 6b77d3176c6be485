/*
 * Implements the card abilities, which reach the game through the event object. The passive kinds
 * take the value for the record's level and hand it to a delegate with a key; when the target or
 * the delegate is missing they do nothing. GetDescription works from the same level lists, but
 * often shows the figure in another form than the one applied. The two reward abilities share one
 * timestamp in metaData: IsCoolingDown reads it before a reward and UpdateMetaData moves it on
 * afterwards.
 */
#include "game/shop/CollectionAbilities.h"

#include <memory>
#include <string>

#include "corvash/NumberCulture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/common/KeyInt.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/RecordHandle.h"
#include "game/host/GameTime.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/world/maps/MapManagerCachedMachine.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// Abilities without a key asset all use key 0, so give each its own key where two feed the same
// modifier.
int KeyOf(const KeyInt* key) { return key ? key->key : 0; }

std::string Multiplier(float value) { return "x" + corvash::FormatFloatOptionalDecimals(value, 2); }

bool TypeIn(MachineType type, const std::vector<MachineType>& types) {
    for (MachineType t : types)
        if (t == type) return true;
    return false;
}

}  // namespace

bool ACoolDownCollectionAbility::IsCoolingDown(const CollectorRuntimeData& record) {
    // The end time is compared only after a successful parse, so an unset value never decides the
    // result.
    engine::DateTime end;
    return !record.metaData.empty() && engine::DateTime::TryParseRoundTrip(record.metaData, end) &&
           end > GameTime::Now();
}

void ACoolDownCollectionAbility::UpdateMetaData(CollectorRuntimeData& record) const {
    // Uses the level in the record at the time of the call, so a new level must be stored first.
    // With a base of 24 and levels {0, -1, -3}, level 2 gives 21 hours.
    const double hours = static_cast<double>(LevelValue(levels, record.level) + baseCooldownHours);
    record.metaData = GameTime::Now().AddHours(hours).ToRoundTripString();
}

// Replaces the base setup, which would call ApplyAbility and hand out a ready reward at game
// start.
void ACoolDownCollectionAbility::CollectionSetup(GameEvent* bus, Collection* card, CollectorRuntimeData& record) {
    if (IsCoolingDown(record) && bus->OnShowCollectionCardNotification) bus->OnShowCollectionCardNotification(card);
}

// Starts the cooldown without giving anything, so with a positive duration the first reward has to
// be waited for.
void ACoolDownCollectionAbility::CbUnlockedCollection(GameEvent*, Collection*, CollectorRuntimeData& record) {
    UpdateMetaData(record);
}

std::string ACoolDownCollectionAbility::GetDescription(int level) const {
    return corvash::FormatFloatShortest(LevelValue(levels, level) + baseCooldownHours) + "h";
}

void CA_MachineItemPrice::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    if (!bus->OnAddMachineItemPriceMultiplier) return;
    const float v = LevelValue(levels, record.level);
    for (MachineType type : targetMachineTypes) bus->OnAddMachineItemPriceMultiplier(type, KeyOf(multiplierKey), v);
}

// The level value is the part added on top of 1: a value of 0.5 is shown as 1.5, while
// ApplyAbility passes on the plain 0.5.
std::string CA_MachineItemPrice::GetDescription(int level) const { return Multiplier(LevelValue(levels, level) + 1.0f); }

void CA_ReduceMachineDuration::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    std::vector<MapManagerCachedMachine>* machines = bus->GetCachedMachines();
    if (!machines || !bus->OnAddResConverterConvertDurationIncrement) return;
    const float v = LevelValue(levels, record.level);
    // Reaches only the machines cached at this moment; one added later gets the value when the
    // ability is applied again.
    for (MapManagerCachedMachine& machine : *machines)
        if (TypeIn(machine.MachineType(), targetMachineTypes) && machine.ResConverter())
            bus->OnAddResConverterConvertDurationIncrement(machine.ResConverter(), KeyOf(multiplierKey), v);
}

std::string CA_ReduceMachineDuration::GetDescription(int level) const {
    const float v = LevelValue(levels, level);
    // The figure shown rises as the level value falls: 1 gives 1, 0.8 gives 1.5 and 0.6 gives 2.
    // ApplyAbility passes on the value itself, so this scale affects the text alone.
    return Multiplier(2.5f - v * 2.5f + 1.0f);
}

void CA_TipChance::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    if (bus->OnAddTipChanceIncrement) bus->OnAddTipChanceIncrement(KeyOf(key), LevelValue(levels, record.level));
}

std::string CA_TipChance::GetDescription(int level) const {
    // Chances are stored as fractions: 0.25 is shown as 25 percent.
    return corvash::FormatFloatOptionalDecimals(LevelValue(levels, level) * 100.0f, 2) + "%";
}

void CA_TipMultiplier::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    if (bus->OnAddTipPriceMultiplier) bus->OnAddTipPriceMultiplier(KeyOf(key), LevelValue(levels, record.level));
}

std::string CA_TipMultiplier::GetDescription(int level) const { return Multiplier(LevelValue(levels, level) + 1.0f); }

void CA_IncreaseCapacity::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    ResCollectorComponent* collector = bus->GetPlayerResCollector();
    if (collector && bus->OnAddResCollectorMaxCapacityIncrement)
        bus->OnAddResCollectorMaxCapacityIncrement(collector, KeyOf(incrementKey), LevelValue(levels, record.level));
}

std::string CA_IncreaseCapacity::GetDescription(int level) const {
    return "+" + std::to_string(LevelValue(levels, level));
}

void CA_IncreaseRange::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    ResCollectorComponent* collector = bus->GetPlayerResCollector();
    if (collector && bus->OnAddResCollectorColliderScaleIncrement)
        bus->OnAddResCollectorColliderScaleIncrement(collector, KeyOf(multiplierKey), LevelValue(levels, record.level));
}

std::string CA_IncreaseRange::GetDescription(int level) const { return Multiplier(LevelValue(levels, level) + 1.0f); }

void CA_IncreaseSpeed::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    PlayerComponent* player = bus->GetPlayer();
    MoveComponent* move = nullptr;
    // The speed belongs to the MoveComponent on the player's entity, so each link to it is tested
    // before use.
    if (!player || !player->owner() || !player->owner()->TryGetComponent(move)) return;
    if (bus->OnAddMoveSpeedIncrement)
        bus->OnAddMoveSpeedIncrement(move, KeyOf(multiplierKey), LevelValue(levels, record.level).moveSpeedIncrement);
}

std::string CA_IncreaseSpeed::GetDescription(int level) const {
    // The increment is an absolute speed, turned into a ratio for display only: 1.5 against a
    // reference of 6 gives 1.25. Changing the reference alters the text, not the movement.
    return Multiplier(LevelValue(levels, level).moveSpeedIncrement / referenceBaseMoveSpeed + 1.0f);
}

void CA_ReduceMachineCost::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    std::vector<MapManagerCachedMachine>* machines = bus->GetCachedMachines();
    if (!machines || !bus->OnAddBuildingTransactorPriceMultiplier) return;
    const float v = LevelValue(levels, record.level);
    // No filter by machine type here, unlike the duration ability: each cached machine with a
    // transactor is covered.
    for (MapManagerCachedMachine& machine : *machines) {
        BuildingTransactorComponent* transactor = machine.BuildingTransactor();
        if (!transactor) continue;
        // Once per price entry: the same keyed value each time.
        for (size_t i = 0; i < transactor->prices.size(); ++i)
            bus->OnAddBuildingTransactorPriceMultiplier(transactor, KeyOf(multiplierKey), v);
    }
}

// A negative level value lowers the figure: -0.2 gives 0.8.
std::string CA_ReduceMachineCost::GetDescription(int level) const { return Multiplier(LevelValue(levels, level) + 1.0f); }

void CA_GetCollection::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    if (IsCoolingDown(record)) return;
    PlayerComponent* player = bus->GetPlayer();
    CollectorComponent* holder = nullptr;
    // Returning before UpdateMetaData leaves the ability ready when there is no player to take the
    // pack.
    if (!player || !player->owner() || !player->owner()->TryGetComponent(holder)) return;
    if (collectionPack && bus->OnOpenCollectionPack) bus->OnOpenCollectionPack(holder, collectionPack);
    UpdateMetaData(record);
}

void CA_GetResItem::ApplyAbility(GameEvent* bus, Collection*, CollectorRuntimeData& record) {
    // The cooldown starts only in the panel's callback, so the pending flag covers the time until
    // then; without it a second call could show another panel and give the items twice.
    if (record.isGiftPending || IsCoolingDown(record)) return;
    ResCollectorComponent* collector = bus->GetPlayerResCollector();
    if (!collector || !bus->OnShowYouGetUI) return;
    // Set before the panel is requested, because the callback clears it; set afterwards, it would
    // stay on if the callback had already run.
    record.isGiftPending = true;
    // The record and the collector are held through handles that the callback tests again, as
    // either may be gone by then. The ability, bus and item are captured as plain pointers and
    // must outlive the panel.
    std::weak_ptr<CollectorRuntimeData> weakRecord = record.weak_from_this();
    RecordHandle<ResCollectorComponent> target(collector);
    ResItem* item = resCount.item;
    const int count = resCount.count;
    bus->OnShowYouGetUI(YouGetShowParameters(
        "YOU GOT", item ? item->icon : nullptr, count, [this, bus, weakRecord, target, item, count] {
            std::shared_ptr<CollectorRuntimeData> taken = weakRecord.lock();
            if (ResCollectorComponent* c = target.get(); c && bus->OnIncreaseCollectorItem)
                bus->OnIncreaseCollectorItem(c, item, count);
            // The items are handed over even if the record is gone; only the flag and the cooldown
            // need it.
            if (!taken) return;
            taken->isGiftPending = false;
            // The cooldown counts from the moment the callback runs, with the level the record has
            // then.
            UpdateMetaData(*taken);
        }));
}

ZX_REGISTER(ACollectionAbility, ZX_NO_BASES);
ZX_REGISTER(ACoolDownCollectionAbility, ZX_BASES(game::ACollectionAbility), isActiveOnUI, rewardIcon,
            baseCooldownHours, levels);
ZX_REGISTER(CA_MachineItemPrice, ZX_BASES(game::ACollectionAbility), multiplierKey, levels, targetMachineTypes);
ZX_REGISTER(CA_ReduceMachineDuration, ZX_BASES(game::ACollectionAbility), multiplierKey, levels, targetMachineTypes);
ZX_REGISTER(CA_TipChance, ZX_BASES(game::ACollectionAbility), key, levels);
ZX_REGISTER(CA_TipMultiplier, ZX_BASES(game::ACollectionAbility), key, levels);
ZX_REGISTER(CA_IncreaseCapacity, ZX_BASES(game::ACollectionAbility), incrementKey, levels);
ZX_REGISTER(CA_IncreaseRange, ZX_BASES(game::ACollectionAbility), multiplierKey, levels);
// A speed level is a struct, not a plain number, so it has a registration of its own under an
// explicit dotted name.
ZX_REGISTER_AS(CA_IncreaseSpeed::Level_IncreaseSpeed, "CA_IncreaseSpeed.Level_IncreaseSpeed", ZX_NO_BASES,
               moveSpeedIncrement);
ZX_REGISTER(CA_IncreaseSpeed, ZX_BASES(game::ACollectionAbility), multiplierKey, referenceBaseMoveSpeed, levels);
ZX_REGISTER(CA_ReduceMachineCost, ZX_BASES(game::ACollectionAbility), multiplierKey, levels);
ZX_REGISTER(CA_GetCollection, ZX_BASES(game::ACoolDownCollectionAbility, game::ACollectionAbility), collectionPack);
ZX_REGISTER(CA_GetResItem, ZX_BASES(game::ACoolDownCollectionAbility, game::ACollectionAbility), resCount);

}  // namespace game
