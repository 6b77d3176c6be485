#include "game/progression/Buffs.h"

#include <memory>

#include "game/common/KeyInt.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffUpdate.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/world/player/MoveComponent.h"

namespace game {

namespace {

template <class T>
T* Companion(BuffApplierComponent* applier) {
    const Entity* entity = applier ? applier->owner() : nullptr;
    return entity ? entity->GetComponent<T>() : nullptr;
}

}  // namespace

void TimedBuff::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
                      std::optional<float> durationOverride) {
    if (!gameEvent) return;
    const float duration = durationOverride ? *durationOverride : ConfiguredDuration();
    if (gameEvent->OnTryAddTimeToExistingBuffUpdate &&
        gameEvent->OnTryAddTimeToExistingBuffUpdate(applier, this, duration))
        return;
    const int key = incrementKey ? incrementKey->Key() : 0;
    std::function<void()> onDone = ApplyEffect(applier, gameEvent, key);
    if (!onDone) return;
    if (gameEvent->OnAddBuffUpdate)
        gameEvent->OnAddBuffUpdate(applier, this, buffContainer,
                                   std::make_shared<BuffUpdate_Timer>(-1, duration, std::move(onDone)));
}

std::function<void()> Buff_IncreaseMoveSpeed::ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent,
                                                          int key) {
    MoveComponent* move = Companion<MoveComponent>(applier);
    if (!move) return {};
    if (gameEvent->OnAddMoveSpeedIncrement)
        gameEvent->OnAddMoveSpeedIncrement(move, key, static_cast<float>(moveSpeedIncrement));
    return [gameEvent, move, key] {
        if (gameEvent->OnRemoveMoveSpeedIncrement) gameEvent->OnRemoveMoveSpeedIncrement(move, key);
    };
}

std::function<void()> Buff_IncreaseMaxCapacity::ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent,
                                                            int key) {
    ResCollectorComponent* collector = Companion<ResCollectorComponent>(applier);
    if (!collector) return {};
    if (gameEvent->OnAddResCollectorMaxCapacityIncrement)
        gameEvent->OnAddResCollectorMaxCapacityIncrement(collector, key, increment);
    return [gameEvent, collector, key] {
        if (gameEvent->OnRemoveResCollectorMaxCapacityIncrement)
            gameEvent->OnRemoveResCollectorMaxCapacityIncrement(collector, key);
    };
}

std::function<void()> Buff_IncreaseMaxWeight::ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent,
                                                          int key) {
    ResCollectorComponent* collector = Companion<ResCollectorComponent>(applier);
    if (!collector) return {};
    if (gameEvent->OnAddResCollectorMaxWeightIncrement)
        gameEvent->OnAddResCollectorMaxWeightIncrement(collector, key, increment);
    return [gameEvent, collector, key] {
        if (gameEvent->OnRemoveResCollectorMaxWeightIncrement)
            gameEvent->OnRemoveResCollectorMaxWeightIncrement(collector, key);
    };
}

void Buff_IncreaseResCount::Apply(BuffApplierComponent* applier, BuffContainer* /*buffContainer*/,
                                  GameEvent* gameEvent, std::optional<float> /*durationOverride*/) {
    ResCollectorComponent* collector = Companion<ResCollectorComponent>(applier);
    if (!collector || !gameEvent || !calculation || !gameEvent->OnIncreaseCollectorItems) return;
    gameEvent->OnIncreaseCollectorItems(collector, calculation->Calculate(this, gameEvent));
}

std::vector<ResCount> Buff_IncreaseResCount_Calculations::Calculation::Calculate(Buff_IncreaseResCount*, GameEvent*) {
    return {};
}

std::vector<ResCount> Buff_IncreaseResCount_Calculations::Calculation_Default::Calculate(Buff_IncreaseResCount*,
                                                                                       GameEvent*) {
    return resCounts;
}

void Buff_OpenCollectionPack::Apply(BuffApplierComponent* applier, BuffContainer* /*buffContainer*/,
                                    GameEvent* gameEvent, std::optional<float> /*durationOverride*/) {
    if (!gameEvent) return;
    if (CollectorComponent* cards = Companion<CollectorComponent>(applier))
        if (gameEvent->OnOpenCollectionPack) gameEvent->OnOpenCollectionPack(cards, collectionPack);
    if (gameEvent->OnShowMenuButton) gameEvent->OnShowMenuButton(MenuButtonsUIComponent::MenuButtonsUIID::Collection);
}

ZX_REGISTER(TimedBuff, ZX_BASES(game::Buff), incrementKey);
ZX_REGISTER(Buff_IncreaseMoveSpeed, ZX_BASES(game::TimedBuff), duration, moveSpeedIncrement);
ZX_REGISTER(Buff_IncreaseMaxCapacity, ZX_BASES(game::TimedBuff), duration, increment);
ZX_REGISTER(Buff_IncreaseMaxWeight, ZX_BASES(game::TimedBuff), duration, increment);
ZX_REGISTER(Buff_IncreaseResCount, ZX_BASES(game::Buff), calculation, descFormat);
ZX_REGISTER_AS(Buff_IncreaseResCount_Calculations::Calculation, "Buff_IncreaseResCount_Calculations.Calculation",
               ZX_NO_BASES);
ZX_REGISTER_AS(Buff_IncreaseResCount_Calculations::Calculation_Default,
               "Buff_IncreaseResCount_Calculations.Calculation_Default",
               ZX_BASES(::game::Buff_IncreaseResCount_Calculations::Calculation), resCounts);
ZX_REGISTER(Buff_OpenCollectionPack, ZX_BASES(game::Buff), collectionPack);

}  // namespace game
