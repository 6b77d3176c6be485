/*
 * Runs one offer panel that can be laid out in three ways: get, pay with an advertisement as the
 * alternative, or advertisement alone. Each public show method calls Show for the common parts,
 * then replaces all three click actions and sets all three buttons, so nothing of an earlier offer
 * stays behind. A click runs the stored action and leads to HideUI, which blocks input, starts the
 * hide animation, plans the switch-off of the object and runs OnHidden once. Showing the panel
 * again before that switch-off cancels it.
 */
#include "game/progression/BuffUIPromptPanel.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {

const engine::Color ENABLED_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color DISABLED_TEXT{1.0f, 0.0f, 0.0f, 1.0f};

// Shows the button and enables it when it has an action; a disabled one has red text.
void SetButton(engine::Button* button, engine::Text* text, bool hasAction) {
    if (!button) return;
    button->gameObject().SetActive(true);
    button->interactable = hasAction;
    // The get button passes no text, so its label keeps the colour it has.
    if (text) text->color = hasAction ? ENABLED_TEXT : DISABLED_TEXT;
}

void HideButton(engine::Button* button) {
    if (button) button->gameObject().SetActive(false);
}

}  // namespace

// Copies the scene references and leaves the four actions and the coroutine handle at their empty
// defaults, so a copy can't run the source's offer or stop its coroutine. A new reference field
// has to be added to this list by hand, or copies will lack it.
BuffUIPromptPanel::BuffUIPromptPanel(const BuffUIPromptPanel& other)
    : engine::Behaviour(other),
      bgImage(other.bgImage),
      hideButtons(other.hideButtons),
      titleTexts(other.titleTexts),
      iconImage(other.iconImage),
      descText(other.descText),
      getButton(other.getButton),
      adsButton(other.adsButton),
      adsButtonText(other.adsButtonText),
      payButton(other.payButton),
      payButtonText(other.payButtonText),
      canvasGroup(other.canvasGroup),
      animator(other.animator) {}

// The listeners are attached once and look up the stored action at click time, so the show methods
// can swap actions without touching the listeners.
void BuffUIPromptPanel::Start() {
    for (const engine::Ref<engine::Button>& b : hideButtons)
        if (engine::Button* button = b.get()) button->onClick.AddListener([this] { HideUI(); });
    if (engine::Button* b = getButton.get()) b->onClick.AddListener([this] { ClickGet(); });
    if (engine::Button* b = payButton.get()) b->onClick.AddListener([this] { ClickPay(); });
    if (engine::Button* b = adsButton.get()) b->onClick.AddListener([this] { ClickAds(); });
}

void BuffUIPromptPanel::Show(const std::string& title, engine::Sprite* icon, const std::string& desc,
                             engine::Color color, std::function<void()> onHidden) {
    gameObject().SetActive(true);
    // A switch-off still pending from HideUI would otherwise fire within 1.5 seconds and close the
    // offer that has just been opened.
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, deactivation);
    deactivation = engine::RoutineHandle();
    for (const engine::Ref<engine::Text>& t : titleTexts)
        if (engine::Text* text = t.get()) text->text = title;
    if (engine::Image* i = iconImage.get()) i->sprite = icon;
    if (engine::Text* d = descText.get()) d->text = desc;
    if (engine::Image* bg = bgImage.get()) bg->color = color;
    if (engine::CanvasGroup* g = canvasGroup.get()) {
        // Gives back the input that HideUI took away.
        g->interactable = true;
        g->blocksRaycasts = true;
    }
    if (engine::Animator* a = animator.get()) a->SetBool(Animator_Show, true);
    // The previous OnHidden is replaced without being run.
    OnHidden = std::move(onHidden);
}

void BuffUIPromptPanel::ShowUIWithGetButton(const std::string& title, engine::Sprite* icon, const std::string& desc,
                                            engine::Color color, std::function<void()> onGet,
                                            std::function<void()> onHidden) {
    Show(title, icon, desc, color, std::move(onHidden));
    OnGetButtonClicked = std::move(onGet);
    OnBuyButtonClicked = nullptr;
    OnAdsButtonClicked = nullptr;
    // Without an action the get button disappears, whereas the pay and advertisement buttons stay
    // visible but disabled.
    if (OnGetButtonClicked)
        SetButton(getButton.get(), nullptr, true);
    else
        HideButton(getButton.get());
    HideButton(payButton.get());
    HideButton(adsButton.get());
}

void BuffUIPromptPanel::ShowUIWithPayButton(const std::string& title, engine::Sprite* icon, const std::string& desc,
                                            const std::string& priceText, engine::Color color,
                                            std::function<void()> onBuy,
                                            std::function<void(std::function<void()>)> onAds,
                                            std::function<void()> onHidden) {
    Show(title, icon, desc, color, std::move(onHidden));
    OnGetButtonClicked = nullptr;
    OnBuyButtonClicked = std::move(onBuy);
    OnAdsButtonClicked = std::move(onAds);
    HideButton(getButton.get());
    if (engine::Text* t = payButtonText.get()) t->text = priceText;
    // Tests the member and not the parameter, because onBuy has been moved from and its state is
    // unspecified.
    SetButton(payButton.get(), payButtonText.get(), static_cast<bool>(OnBuyButtonClicked));
    SetButton(adsButton.get(), adsButtonText.get(), static_cast<bool>(OnAdsButtonClicked));
}

void BuffUIPromptPanel::ShowUIWithAdsButton(const std::string& title, engine::Sprite* icon, const std::string& desc,
                                            engine::Color color, std::function<void(std::function<void()>)> onAds,
                                            std::function<void()> onHidden) {
    Show(title, icon, desc, color, std::move(onHidden));
    OnGetButtonClicked = nullptr;
    OnBuyButtonClicked = nullptr;
    OnAdsButtonClicked = std::move(onAds);
    HideButton(getButton.get());
    HideButton(payButton.get());
    SetButton(adsButton.get(), adsButtonText.get(), static_cast<bool>(OnAdsButtonClicked));
}

void BuffUIPromptPanel::ClickGet() {
    // The action runs from a local copy, so it may replace OnGetButtonClicked by showing another
    // offer without destroying the function being run.
    if (std::function<void()> get = OnGetButtonClicked) get();
    HideUI();
}

void BuffUIPromptPanel::ClickPay() {
    if (std::function<void()> buy = OnBuyButtonClicked) buy();
    // Buy returns no result, so the panel closes whether or not the purchase went through.
    HideUI();
}

// HideUI is passed on as a callback instead of being called here. With no stored action the click
// does nothing.
void BuffUIPromptPanel::ClickAds() {
    // The panel stays open until the advertisement pays.
    if (std::function<void(std::function<void()>)> ads = OnAdsButtonClicked) ads([this] { HideUI(); });
}

void BuffUIPromptPanel::HideUI() {
    // Input goes off at once, so the buttons can't be clicked again while the hide animation
    // plays.
    if (engine::CanvasGroup* g = canvasGroup.get()) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    if (engine::Animator* a = animator.get()) a->SetBool(Animator_Show, false);
    // An inactive object needs no later switch-off. The old handle goes along, so a second HideUI
    // starts the wait again.
    if (gameObject().activeInHierarchy())
        deactivation = corvash::CoroutineUtility::RestartCoroutine(*this, DeactivateLater(), deactivation);
    // Taken first: the action may show the panel again.
    std::function<void()> hidden = std::move(OnHidden);
    // A moved-from function has an unspecified state, so it is cleared explicitly. This comes
    // before the call, which may store a new OnHidden through Show.
    OnHidden = nullptr;
    if (hidden) hidden();
}

engine::Routine BuffUIPromptPanel::DeactivateLater() {
    co_await engine::WaitForSeconds{HIDE_ANIMATION_DURATION};
    gameObject().SetActive(false);
}

// Lists the scene references; the stored actions and the coroutine handle are run-time state and
// stay out.
ZX_REGISTER(BuffUIPromptPanel, ZX_BASES(engine::Behaviour), bgImage, hideButtons, titleTexts, iconImage, descText,
            getButton, adsButton, adsButtonText, payButton, payButtonText, canvasGroup, animator);

}  // namespace game
