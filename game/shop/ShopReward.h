#pragma once
#include <string>
#include <vector>

#include "game/resources/ResCount.h"
#include "game/ui/YouGetShowParameters.h"

namespace game {

class BuffContainer;
class CollectionPack;
class ResItem;
class ShopItem;
struct GameEvent;

// What paying for a shop entry gives, then (unless switched off) the reward dialog with
// `receiveMessage` as its title. The reward is credited before the dialog opens; its Get button
// only closes it.
class AShopReward {
public:
    AShopReward() = default;
    AShopReward(const AShopReward&) = default;
    AShopReward& operator=(const AShopReward&) = default;
    virtual ~AShopReward() = default;

    bool isShowYouGetUI = true;
    std::string receiveMessage = "You got a reward!";

    void GiveReward(GameEvent* gameEvent, ShopItem* entry);
    void ShowYouGetUISystem(GameEvent* gameEvent);

    virtual void OnGiveReward(GameEvent* gameEvent, ShopItem* entry) = 0;
    // What the dialog shows.
    virtual YouGetShowParameters rewardSprite(GameEvent* gameEvent) = 0;
};

// A buff on the player; a player without a buff applier gets nothing (the dialog still shows).
class Reward_ApplyBuff : public AShopReward {
public:
    BuffContainer* buffContainer = nullptr;

    void OnGiveReward(GameEvent* gameEvent, ShopItem* entry) override;
    YouGetShowParameters rewardSprite(GameEvent* gameEvent) override;
};

// Money that follows the player's progress: `multiplier` times the rewarded-money amount.
class Reward_CalculatedMoney : public AShopReward {
public:
    float multiplier = 0;
    ResItem* moneyResItem = nullptr;

    // The product in single precision, cut toward zero (and held inside the int range).
    int GetCalculatedMoneyCount(GameEvent* gameEvent) const;

    void OnGiveReward(GameEvent* gameEvent, ShopItem* entry) override;
    YouGetShowParameters rewardSprite(GameEvent* gameEvent) override;
};

// A card pack, drawn and presented by the card collection.
class Reward_CollectionPack : public AShopReward {
public:
    CollectionPack* collectionPack = nullptr;

    void OnGiveReward(GameEvent* gameEvent, ShopItem* entry) override;
    YouGetShowParameters rewardSprite(GameEvent* gameEvent) override;
};

class Reward_ResItem : public AShopReward {
public:
    ResCount resItem;

    const ResCount& GetResItem() const { return resItem; }

    void OnGiveReward(GameEvent* gameEvent, ShopItem* entry) override;
    YouGetShowParameters rewardSprite(GameEvent* gameEvent) override;
};

// Every amount is credited in list order; the dialog shows the first.
class Reward_ResItems : public AShopReward {
public:
    std::vector<ResCount> increments;

    void OnGiveReward(GameEvent* gameEvent, ShopItem* entry) override;
    YouGetShowParameters rewardSprite(GameEvent* gameEvent) override;
};

}  // namespace game
