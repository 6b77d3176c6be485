/*
 * Runs the purchase pop-up of the shop: fills it from the data of one entry, opens it with a scale
 * animation, and closes it by hiding or destroying its game object. Initialize has to come first,
 * because it stores the background that UpdatePopupView falls back on and hooks up the close and
 * info buttons. UpdatePopupView writes the texts, picks a content panel, starts a countdown if the
 * data has an enable time, and ends in Open. The countdown is a one-second subscription held in
 * _timerDisposable, which the next fill, Close and OnDestroy end.
 */
#include "game/shop/ShopPopup.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/host/GameTime.h"
#include "game/shop/ShopPopupContent.h"
#include "game/shop/ShopProductView.h"
#include "game/shop/ShopPurchasePopupData.h"

namespace game {
namespace {

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kScaleDuration = 0.25f;

// Takes a colour as not set when all four channels are near zero, as the sum of their squares must
// stay under 1e-10. Opaque black has alpha 1 and so a sum of 1, and counts as a real colour; fully
// transparent black does not.
bool IsZero(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

}  // namespace

std::string ShopPopup::FormatRemaining(const engine::DateTime& from, const engine::DateTime& to) {
    const std::int64_t ticks = to.ticks() - from.ticks();
    if (ticks <= 0) return {};
    // Whole seconds, rounded down: 7384 s give 7384 / 3600 = 2 and 7384 / 60 % 60 = 123 % 60 = 3,
    // so "2h 03m". Hours do not wrap into days, so 26 hours read "26h 00m", and less than a second
    // left reads "0m 00s".
    const std::int64_t seconds = ticks / engine::DateTime::TicksPerSecond;
    if (ticks >= engine::DateTime::TicksPerHour) return fmt::format("{}h {:02}m", seconds / 3600, seconds / 60 % 60);
    return fmt::format("{}m {:02}s", seconds / 60 % 60, seconds % 60);
}

void ShopPopup::Initialize(bool destroyWhenClosed) {
    _destroyWhenClosed = destroyWhenClosed;
    gameObject().SetActive(false);
    contentViewDict.clear();
    if (engine::Image* bg = bgImage.get()) {
        // Kept as the fallback for data without a background, so this has to run while the image
        // still shows its own sprite and colour.
        bgSprite = bg->sprite;
        bgOriginalColor = bg->color;
    }
    for (engine::Button* b : {BGButton.get(), CloseButton.get()}) {
        if (!b) continue;
        // Cleared first, so that a second Initialize does not leave two listeners on one button.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { Close(); });
    }
    if (engine::Button* info = infoGroupButton.get()) {
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener([this] {
            if (engine::GameObject* group = infoGroup.get()) group->SetActive(!group->activeSelf());
        });
    }
}

void ShopPopup::UpdatePopupView(GameEvent* gameEvent, const ShopPurchasePopupData& data, ShopItem* entry) {
    if (engine::Image* bg = bgImage.get()) {
        bg->sprite = data.bgSprite ? data.bgSprite : bgSprite;
        bg->color = IsZero(data.bgColor) ? bgOriginalColor : data.bgColor;
    }
    if (engine::Image* t = titleSprite.get()) {
        t->gameObject().SetActive(data.showTitleSprite);
        t->sprite = data.titleSprite;
    }
    if (engine::Text* t = titleText.get()) t->text = data.title;
    if (engine::Button* info = infoGroupButton.get()) info->gameObject().SetActive(data.showInfoGroup);
    // The information box starts closed for a new entry; the info button toggles it from there.
    if (engine::GameObject* group = infoGroup.get()) group->SetActive(false);
    if (engine::Text* t = infoTitleText.get()) t->text = data.infoTitle;
    if (engine::Text* t = infoDescText.get()) t->text = data.infoDesc;
    UpdateContentView(gameEvent, data, entry);
    UpdateEnableTimer(data.enableTime, data.confirmButtonText);
    if (engine::Text* t = confirmButtonText.get()) {
        t->text = data.confirmButtonText;
        t->color = data.canBuy ? kWhite : kRed;
    }
    if (engine::Button* confirm = confirmButton.get()) {
        confirm->onClick.RemoveAllListeners();
        // Both values are copied out of data, which is only a reference and may be gone by the
        // time the button is pressed.
        const bool canBuy = data.canBuy;
        auto action = data.confirmAction;
        confirm->onClick.AddListener([this, canBuy, action] {
            if (!canBuy) {
                Shake();
                return;
            }
            // Blocks a second press while the purchase runs; the next fill without an enable time
            // makes the button usable again in UpdateEnableTimer. The action gets a callback that
            // closes the pop-up and decides itself when to call it.
            if (engine::Button* b = confirmButton.get()) b->interactable = false;
            if (action) action([this] { Close(); });
        });
    }
    // Comes last, so that the layout is rebuilt with the new texts and panel in place.
    Open();
}

void ShopPopup::UpdateContentView(GameEvent* gameEvent, const ShopPurchasePopupData& data, ShopItem* entry) {
    for (auto& [key, panel] : contentViewDict)
        if (AShopPopupContent* p = panel.get()) p->gameObject().SetActive(false);
    if (!data.contentPrefab) return;
    AShopPopupContent* panel = nullptr;
    // The key alone decides on reuse: another prefab under a known key is not instantiated while
    // the cached panel exists. A cached reference that has become null leads to a new panel,
    // stored under the same key.
    if (auto it = contentViewDict.find(data.contentKey); it != contentViewDict.end()) panel = it->second.get();
    if (panel) {
        panel->gameObject().SetActive(true);
    } else {
        engine::Transform* parent = productParent ? &productParent->transform() : &transform();
        engine::GameObject& made = engine::Instantiate(*data.contentPrefab, parent);
        made.SetActive(true);
        panel = made.GetComponent<AShopPopupContent>();
        if (!panel) return;
        contentViewDict[data.contentKey].reset(panel);
    }
    // A reused panel is filled again as well, since it still holds what it showed last time.
    panel->InitPopupContent(gameEvent, entry);
}

// Clear and not Dispose, because the same container takes the subscription of the next countdown.
void ShopPopup::StopTimer() { _timerDisposable.Clear(); }

void ShopPopup::UpdateEnableTimer(const std::optional<DateTimeRaw>& enableTime, const std::string& label) {
    // Ends the countdown of the previous fill, which would otherwise go on writing to the same
    // button.
    StopTimer();
    engine::Text* text = confirmButtonText.get();
    if (!text) return;
    engine::Button* confirm = confirmButton.get();
    if (!enableTime) {
        text->text = label;
        text->color = kWhite;
        if (confirm) confirm->interactable = true;
        return;
    }
    _cachedConfirmButtonText = label;
    _enableTime = enableTime->ToDateTime();
    if (confirm) confirm->interactable = false;
    // Writes the first text now, as the interval ticks only after a second. If the enable time has
    // already passed, this call enables the button at once, and the first tick ends the
    // subscription through OnTimerExpired.
    UpdateTimerText();
    engine::Observables::Interval(1.0)
        .Subscribe([this](const std::int64_t&) {
            if (_enableTime > GameTime::Now())
                UpdateTimerText();
            else
                OnTimerExpired();
        })
        .AddTo(_timerDisposable);
}

void ShopPopup::UpdateTimerText() {
    engine::Text* text = confirmButtonText.get();
    if (!text) return;
    engine::Button* confirm = confirmButton.get();
    const engine::DateTime now = GameTime::Now();
    // The same strict test as in the tick, so a time equal to the enable time already counts as
    // reached.
    if (_enableTime > now) {
        text->text = FormatRemaining(now, _enableTime);
        text->color = kGrey;
        if (confirm) confirm->interactable = false;
    } else {
        text->text = _cachedConfirmButtonText;
        text->color = kWhite;
        if (confirm) confirm->interactable = true;
    }
}

void ShopPopup::OnTimerExpired() {
    StopTimer();
    if (engine::Text* text = confirmButtonText.get()) {
        text->text = _cachedConfirmButtonText;
        text->color = kWhite;
    }
    if (engine::Button* confirm = confirmButton.get()) confirm->interactable = true;
}

// Picks what Shake moves: the button's target graphic if it has one, else the button itself. Null
// without a confirm button, and then Shake does nothing.
engine::RectTransform* ShopPopup::ShakeTarget() const {
    engine::Button* confirm = confirmButton.get();
    if (!confirm) return nullptr;
    engine::GameObject& go = confirm->targetGraphic ? confirm->targetGraphic->gameObject() : confirm->gameObject();
    return go.GetComponent<engine::RectTransform>();
}

void ShopPopup::Shake() {
    engine::RectTransform* target = ShakeTarget();
    if (!target) return;
    // A second press during a shake starts from the resting place, not from a shaken one.
    if (shakeTween_.IsActive())
        shakeTween_.Kill();
    else
        shakeRest_ = target->anchoredPosition;
    target->anchoredPosition = shakeRest_;
    // The tween's callbacks run after this method has returned, so they test this reference before
    // they touch the target.
    engine::Ref<engine::RectTransform> ref(target);
    shakeTween_ = engine::Tweens::Shake2D([ref] { return ref ? ref->anchoredPosition : engine::Vector2(); },
                                          [ref](engine::Vector2 p) {
                                              if (ref) ref->anchoredPosition = p;
                                          },
                                          0.5f, 10.0f, 10, 90.0f, true)
                      .SetEase(engine::Ease::OutBack)
                      .SetTarget(target->transform())
                      .OnComplete([ref, rest = shakeRest_] {
                          // Ends exactly on the resting place, whatever the last step of the shake
                          // left behind.
                          if (ref) ref->anchoredPosition = rest;
                      });
}

void ShopPopup::Open() {
    gameObject().SetActive(true);
    if (engine::RectTransform* parent = productParent.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    engine::RectTransform* panel = popupRectTransform.get();
    if (!panel) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Stops a shrink that Close may have left running; its completion would otherwise hide or
    // destroy the pop-up just shown.
    engine::Tweens::Kill(panel->transform());
    panel->transform().set_localScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    engine::Tweens::Scale(panel->transform(), 1.0f, kScaleDuration).SetEase(engine::Ease::OutBack);
}

void ShopPopup::Close() {
    StopTimer();
    engine::RectTransform* panel = popupRectTransform.get();
    auto finish = [this] {
        if (_destroyWhenClosed)
            engine::Destroy(gameObject());
        else
            gameObject().SetActive(false);
    };
    // With no panel to animate, the pop-up goes away at once.
    if (!panel) {
        finish();
        return;
    }
    engine::Tweens::Kill(panel->transform());
    // The lambda finish holds a plain this, so the completion checks the reference first, in case
    // the pop-up is destroyed during the animation.
    engine::Ref<ShopPopup> self(this);
    engine::Tweens::Scale(panel->transform(), 0.5f, kScaleDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, finish] {
            if (self) finish();
        });
}

void ShopPopup::OnDestroy() {
    _timerDisposable.Dispose();
    shakeTween_.Kill();
    // The scale tweens are bound to the panel and not to this object, so they are killed here by
    // their target.
    if (engine::RectTransform* panel = popupRectTransform.get()) engine::Tweens::Kill(panel->transform());
}

void ShopPopupSale::UpdatePopupView(GameEvent* gameEvent, const ShopPurchasePopupData& data, ShopItem* entry) {
    ShopPopup::UpdatePopupView(gameEvent, data, entry);
    // The base call has already opened the pop-up at this point; the sale texts are added to it in
    // the same call. A missing, zero or negative discount empties its label.
    if (engine::Text* t = originalPriceText.get()) t->text = data.originalPriceText;
    if (engine::Text* t = discountPercentText.get())
        t->text = data.discountPercent && *data.discountPercent > 0 ? DiscountPercentText(*data.discountPercent)
                                                                    : std::string();
}

// Lists the same fields as the copy constructor. Working state such as the cached panels, the
// countdown and the shake is in neither, so a copy starts without it.
ZX_REGISTER(ShopPopup, ZX_BASES(engine::Behaviour), BGButton, popupRectTransform, bgImage, infoGroupButton, infoGroup,
            infoTitleText, infoDescText, titleSprite, titleText, CloseButton, productParent, confirmButton,
            confirmButtonText);
ZX_REGISTER(ShopPopupSale, ZX_BASES(ShopPopup), originalPriceText, discountPercentText);

}  // namespace game
