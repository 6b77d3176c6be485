#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"
#include "game/shop/SaleTriggerConditions.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ShopItem;

// The timed sales: which entries each trigger may put on sale, and the sale preview pop-up.
struct ShopSalePreviewComponent : IComponent {
    struct SaleItems {
        static constexpr bool zxRegisteredStruct = true;

        SaleTriggerConditions::SaleTriggerID triggerID = SaleTriggerConditions::SaleTriggerID::VIPPack;
        std::vector<ShopItem*> items;
        // Made at set-up from triggerID; shared by copies of the record.
        std::shared_ptr<SaleTriggerConditions::SaleTriggerCondition> condition;
    };

    std::vector<SaleItems> saleItemsList;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> popupRectTransform;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    // Tinted with the entry's main colour.
    engine::Ref<engine::Image> itemBgImage;
    engine::Ref<engine::Image> itemIconImage;
    engine::Ref<engine::Text> itemTitleText;
    engine::Ref<engine::Text> itemDiscountPercentText;
    // Optional: the regular price.
    engine::Ref<engine::Text> itemOriginalPriceText;
    engine::Ref<engine::Text> itemPriceText;
    engine::Ref<engine::Button> itemBuyButton;
};

}  // namespace game
