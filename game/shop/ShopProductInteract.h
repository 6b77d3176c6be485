#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class IAPItem;
class ShopItem;
struct GameEvent;
struct ShopPurchasePopupData;

// What tapping a shop entry's view does.
class AShopProductInteract {
public:
    AShopProductInteract() = default;
    AShopProductInteract(const AShopProductInteract&) = default;
    AShopProductInteract& operator=(const AShopProductInteract&) = default;
    virtual ~AShopProductInteract() = default;

    void Initialize(GameEvent* gameEvent) { OnInitialize(gameEvent); }
    void SetInteract(GameEvent* gameEvent, ShopItem* entry) { OnInteract(gameEvent, entry); }

    virtual void OnInitialize(GameEvent* gameEvent) = 0;
    virtual void OnInteract(GameEvent* gameEvent, ShopItem* entry) = 0;
};

// Asks the store for the purchase at once.
class IAPInteract : public AShopProductInteract {
public:
    IAPItem* iapData = nullptr;

    // Empty without a product.
    std::string ProductId() const;

    void OnInitialize(GameEvent*) override {}
    void OnInteract(GameEvent* gameEvent, ShopItem* entry) override;
};

// Opens the purchase pop-up, whose confirm button pays the entry's price and then gives its reward.
class OpenShopPurchasePopup : public AShopProductInteract {
public:
    engine::Sprite* bgSprite = nullptr;
    engine::Color bgColor{0, 0, 0, 0};
    engine::Sprite* titleSprite = nullptr;
    std::string title;
    bool showInfoGroup = false;
    std::string infoTitle;
    std::string infoDesc;
    // The pop-up's content panel template.
    engine::Ref<engine::GameObject> contentPrefab;

    void OnInitialize(GameEvent*) override {}
    void OnInteract(GameEvent* gameEvent, ShopItem* entry) override;

    // The pop-up's data for the entry as it stands now.
    ShopPurchasePopupData BuildPopupData(GameEvent* gameEvent, ShopItem* entry) const;
    // Pays the entry's price; once paid gives its reward, then runs `onDone` when given.
    static void StartPaying(GameEvent* gameEvent, ShopItem* entry, std::function<void()> onDone);
};

// The entry's pop-up is a custom template of its own; tapping the entry does nothing.
class OpenCustomPurchasePopup : public AShopProductInteract {
public:
    engine::Ref<engine::GameObject> customPopupPrefab;

    void OnInitialize(GameEvent*) override {}
    void OnInteract(GameEvent*, ShopItem*) override {}
};

}  // namespace game
