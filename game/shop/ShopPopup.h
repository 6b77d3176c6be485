#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/DateTime.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/save/DateTimeRaw.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class AShopPopupContent;
class ShopItem;
struct GameEvent;
struct ShopPurchasePopupData;

// The purchase pop-up of a shop entry: title, information box, a content panel per content key,
// and the confirm button, which counts down to its enable time when it has one.
class ShopPopup : public engine::Behaviour {
public:
    ShopPopup() = default;
    ShopPopup(const ShopPopup& other)
        : engine::Behaviour(other),
          BGButton(other.BGButton),
          popupRectTransform(other.popupRectTransform),
          bgImage(other.bgImage),
          infoGroupButton(other.infoGroupButton),
          infoGroup(other.infoGroup),
          infoTitleText(other.infoTitleText),
          infoDescText(other.infoDescText),
          titleSprite(other.titleSprite),
          titleText(other.titleText),
          CloseButton(other.CloseButton),
          productParent(other.productParent),
          confirmButton(other.confirmButton),
          confirmButtonText(other.confirmButtonText) {}

    engine::Ref<engine::Button> BGButton;
    engine::Ref<engine::RectTransform> popupRectTransform;
    engine::Ref<engine::Image> bgImage;
    engine::Sprite* bgSprite = nullptr;
    engine::Color bgOriginalColor;
    engine::Ref<engine::Button> infoGroupButton;
    engine::Ref<engine::GameObject> infoGroup;
    engine::Ref<engine::Text> infoTitleText;
    engine::Ref<engine::Text> infoDescText;
    engine::Ref<engine::Image> titleSprite;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::RectTransform> productParent;
    std::map<std::string, engine::Ref<AShopPopupContent>> contentViewDict;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Text> confirmButtonText;
    engine::CompositeDisposable _timerDisposable;
    engine::DateTime _enableTime;
    std::string _cachedConfirmButtonText;
    bool _destroyWhenClosed = false;

    void Initialize(bool destroyWhenClosed);
    virtual void UpdatePopupView(GameEvent* gameEvent, const ShopPurchasePopupData& data, ShopItem* entry);
    void Open();
    void Close();
    void OnDestroy() override;

    // "1h 05m" from an hour up, else "4m 07s"; empty at zero or below.
    static std::string FormatRemaining(const engine::DateTime& from, const engine::DateTime& to);

private:
    void UpdateContentView(GameEvent* gameEvent, const ShopPurchasePopupData& data, ShopItem* entry);
    void UpdateEnableTimer(const std::optional<DateTimeRaw>& enableTime, const std::string& label);
    void UpdateTimerText();
    void OnTimerExpired();
    void StopTimer();
    void Shake();
    engine::RectTransform* ShakeTarget() const;

    engine::Tween shakeTween_;
    engine::Vector2 shakeRest_;
};

// The pop-up of a sale entry, with the regular price and the discount beside the base content.
class ShopPopupSale : public ShopPopup {
public:
    ShopPopupSale() = default;
    ShopPopupSale(const ShopPopupSale& other)
        : ShopPopup(other), originalPriceText(other.originalPriceText), discountPercentText(other.discountPercentText) {}

    // Both optional.
    engine::Ref<engine::Text> originalPriceText;
    engine::Ref<engine::Text> discountPercentText;

    void UpdatePopupView(GameEvent* gameEvent, const ShopPurchasePopupData& data, ShopItem* entry) override;
};

}  // namespace game
