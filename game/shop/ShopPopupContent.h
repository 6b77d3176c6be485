#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CollectionDataView;
class CollectionPack;
class ResItem;
class ShopItem;
struct GameEvent;

// A content panel of the purchase pop-up, filled for the entry it is opened for.
class AShopPopupContent : public engine::Behaviour {
public:
    virtual void InitPopupContent(GameEvent* gameEvent, ShopItem* entry) = 0;
};

class DefaultShopPopupContent : public AShopPopupContent {
public:
    void InitPopupContent(GameEvent*, ShopItem*) override {}
};

// The money the entry gives: its calculated-money reward, else `multiplier` times the money that
// rewards give on the current map.
class MoneyCalculatePopupContent : public AShopPopupContent {
public:
    ResItem* moneyResItem = nullptr;
    float multiplier = 1.0f;
    engine::Ref<engine::Text> moneyAmountText;

    void InitPopupContent(GameEvent* gameEvent, ShopItem* entry) override;
};

// The item reward of the entry; rewards of other kinds leave the panel as it is.
class RewardShopPopupContent : public AShopPopupContent {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmountText;

    void InitPopupContent(GameEvent* gameEvent, ShopItem* entry) override;
};

// What a card pack holds: batteries, cards, and a line per fixed rarity.
class CollectionShopPopupContent : public AShopPopupContent {
public:
    static constexpr const char* CARD_SPRITE_ATLAS_NAME = "<sprite name=ic_collectionCards>";

    CollectionShopPopupContent() = default;
    CollectionShopPopupContent(const CollectionShopPopupContent& other)
        : AShopPopupContent(other),
          collectionPack(other.collectionPack),
          collectionPackImage(other.collectionPackImage),
          batteryResItem(other.batteryResItem),
          batteryAmountText(other.batteryAmountText),
          collectionAmountText(other.collectionAmountText),
          collectionCardAmountGroup(other.collectionCardAmountGroup),
          collectionCardAmountGroupTransform(other.collectionCardAmountGroupTransform),
          openProbabilityButton(other.openProbabilityButton),
          collectionDataViewPrefab(other.collectionDataViewPrefab) {}

    CollectionPack* collectionPack = nullptr;
    engine::Ref<engine::Image> collectionPackImage;
    ResItem* batteryResItem = nullptr;
    engine::Ref<engine::Text> batteryAmountText;
    engine::Ref<engine::Text> collectionAmountText;
    engine::Ref<engine::GameObject> collectionCardAmountGroup;
    engine::Ref<engine::Transform> collectionCardAmountGroupTransform;
    engine::Ref<engine::Button> openProbabilityButton;
    engine::Ref<CollectionDataView> collectionDataViewPrefab;
    std::vector<engine::Ref<CollectionDataView>> collectionDataViews;

    void InitPopupContent(GameEvent* gameEvent, ShopItem* entry) override;
};

}  // namespace game
