/*
 * Credits shop rewards and builds what the reward dialog shows for them. GiveReward runs the
 * subclass's OnGiveReward first and then, if the flag is on, hands the subclass's rewardSprite
 * result to the dialog event. The player, the crediting and the dialog are all reached through the
 * GameEvent callbacks. The registrations at the end list the reward fields for the type registry.
 */
#include "game/shop/ShopReward.h"

#include <cmath>
#include <limits>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/resources/ResItem.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/shop/RewardedMoneyCalculator.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// The record on the player's entity, or null when there is no player or it lacks one.
template <class T>
T* PlayerRecord(GameEvent* gameEvent) {
    // The callback may be unset, so it is tested before the call. The record starts as null, so a
    // missing player or entity falls through to a null result.
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    T* record = nullptr;
    if (entity) entity->TryGetComponent(record);
    return record;
}

engine::Sprite* IconOf(const ResItem* item) { return item ? item->icon : nullptr; }

}  // namespace

void AShopReward::GiveReward(GameEvent* gameEvent, ShopItem* entry) {
    OnGiveReward(gameEvent, entry);
    if (isShowYouGetUI) ShowYouGetUISystem(gameEvent);
}

void AShopReward::ShowYouGetUISystem(GameEvent* gameEvent) {
    if (gameEvent->OnShowYouGetUI) gameEvent->OnShowYouGetUI(rewardSprite(gameEvent));
}

void Reward_ApplyBuff::OnGiveReward(GameEvent* gameEvent, ShopItem*) {
    if (BuffApplierComponent* applier = PlayerRecord<BuffApplierComponent>(gameEvent))
        gameEvent->OnApplyBuff(applier, buffContainer, std::nullopt);
}

YouGetShowParameters Reward_ApplyBuff::rewardSprite(GameEvent*) {
    // A buff has no amount, so the dialog gets a count of 1. The empty action means that pressing
    // the button credits nothing more.
    return YouGetShowParameters(receiveMessage, buffContainer ? buffContainer->icon : nullptr, 1, [] {});
}

int Reward_CalculatedMoney::GetCalculatedMoneyCount(GameEvent* gameEvent) const {
    // With a multiplier of 1.5 and a calculated 101, the product 151.5 becomes 151. A float holds
    // whole numbers exactly only up to 16777216, so larger amounts may be rounded.
    const float amount = multiplier * static_cast<float>(RewardedMoneyCalculator::Calculate(*gameEvent));
    // Cutting a float beyond the int range (or NaN) would be undefined.
    if (std::isnan(amount)) return 0;
    if (amount <= -2147483648.0f) return std::numeric_limits<int>::min();
    // The largest int, 2147483647, has no exact float, so the limit is tested against 2147483648.
    // The next float below that is 2147483520, which still fits the cast.
    if (amount >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(amount);
}

void Reward_CalculatedMoney::OnGiveReward(GameEvent* gameEvent, ShopItem*) {
    gameEvent->OnIncreaseCollectorItem(gameEvent->GetPlayerResCollector(), moneyResItem,
                                       GetCalculatedMoneyCount(gameEvent));
}

YouGetShowParameters Reward_CalculatedMoney::rewardSprite(GameEvent* gameEvent) {
    // The amount is calculated again here, after the credit when called from GiveReward.
    return YouGetShowParameters(receiveMessage, IconOf(moneyResItem), GetCalculatedMoneyCount(gameEvent), [] {});
}

void Reward_CollectionPack::OnGiveReward(GameEvent* gameEvent, ShopItem*) {
    CollectorComponent* holder = PlayerRecord<CollectorComponent>(gameEvent);
    if (holder && gameEvent->OnOpenCollectionPack) gameEvent->OnOpenCollectionPack(holder, collectionPack);
}

YouGetShowParameters Reward_CollectionPack::rewardSprite(GameEvent*) {
    return YouGetShowParameters(receiveMessage, collectionPack ? collectionPack->packBody : nullptr, 1, [] {});
}

void Reward_ResItem::OnGiveReward(GameEvent* gameEvent, ShopItem*) {
    gameEvent->OnIncreaseCollectorItem(gameEvent->GetPlayerResCollector(), resItem.item, resItem.count);
}

YouGetShowParameters Reward_ResItem::rewardSprite(GameEvent*) {
    return YouGetShowParameters(receiveMessage, IconOf(resItem.item), resItem.count, [] {});
}

void Reward_ResItems::OnGiveReward(GameEvent* gameEvent, ShopItem*) {
    gameEvent->OnIncreaseCollectorItems(gameEvent->GetPlayerResCollector(), increments);
}

YouGetShowParameters Reward_ResItems::rewardSprite(GameEvent*) {
    // Calling front() on an empty vector is undefined, so an empty list falls back to a default
    // ResCount.
    const ResCount first = increments.empty() ? ResCount() : increments.front();
    return YouGetShowParameters(receiveMessage, IconOf(first.item), first.count, [] {});
}

// The two shared fields are listed once here, and the subclasses below name this type as their
// base.
ZX_REGISTER(AShopReward, ZX_NO_BASES, isShowYouGetUI, receiveMessage);
ZX_REGISTER(Reward_ApplyBuff, ZX_BASES(game::AShopReward), buffContainer);
ZX_REGISTER(Reward_CalculatedMoney, ZX_BASES(game::AShopReward), multiplier, moneyResItem);
ZX_REGISTER(Reward_CollectionPack, ZX_BASES(game::AShopReward), collectionPack);
ZX_REGISTER(Reward_ResItem, ZX_BASES(game::AShopReward), resItem);
ZX_REGISTER(Reward_ResItems, ZX_BASES(game::AShopReward), increments);

}  // namespace game
