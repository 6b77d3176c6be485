#pragma once
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ResItem;
class ShopDisplayData;
class ShopItemList;
class ShopPopup;
class ShopUIBackgroundAnimator;

// The shop screen: categories with their entries under one scrolling parent, the carried
// currency at the top, and the purchase pop-ups above it all.
struct ShopUIComponent : IComponent {
    static constexpr float TWEEN_DURATION = 0.1f;
    // Seconds between opening the shop and opening an entry in it.
    static constexpr float SHOP_TO_PRODUCT_DELAY = 0.05f;
    static constexpr int TWEEN_DISTANCE = 100;

    engine::Ref<engine::Transform> shopDisplayParent;
    ShopDisplayData* shopDisplayData = nullptr;
    ShopItemList* shopItemList = nullptr;
    // For entries without a pop-up of their own.
    engine::Ref<ShopPopup> defaultShopPopup;
    ResItem* resItemData = nullptr;
    engine::Ref<engine::Text> resCountText;
    // Also the parent of the purchase pop-ups.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> topPanel;
    engine::Ref<engine::RectTransform> contentPanel;
    engine::Ref<engine::Button> closeButton;
    // Runs only while the shop is shown.
    engine::Ref<ShopUIBackgroundAnimator> backgroundAnimator;
    // Laid over store-priced entries while the network is unreachable.
    engine::Ref<engine::Image> OfflineBlockPrefab;

    bool isShowing = false;
};

}  // namespace game
