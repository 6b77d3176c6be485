/*
 * Drives the interstitial alert panel through its canvas, animator and active flag. ShowUI and
 * ShowThankYouUI first cancel a waiting hide and then activate the panel, while HideUI and the
 * thank-you end in a delayed Deactivate. The handle corHideUI is the shared state: while it is
 * set, a hide is already on its way.
 */
#include "game/services/InterstitialAlertUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(InterstitialAlertUI, ZX_BASES(engine::Behaviour), titleText, rewardText, titleTextFormat,
            rewardTextFormat, hideAnimationDuration, thankYouUIDuration);
ZX_NON_NEGATIVE(InterstitialAlertUI, hideAnimationDuration, thankYouUIDuration);

std::string InterstitialAlertUI::FormatText(const std::string& format, const std::string& arg0,
                                            const std::string& arg1) {
    std::string out;
    out.reserve(format.size() + arg0.size() + arg1.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The bound i + 2 keeps a "{" near the end from reading past the text. Inserted arguments
        // are not scanned again, so a "{1}" inside arg0 stays as it is. "AD Break! ...{0}" with
        // "5" gives "AD Break! ...5".
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += format[i + 1] == '0' ? arg0 : arg1;
            i += 2;
            continue;
        }
        out += format[i];
    }
    return out;
}

void InterstitialAlertUI::Awake() {
    canvas = GetComponent<engine::Canvas>();
    animator = GetComponent<engine::Animator>();
    Deactivate();
}

void InterstitialAlertUI::Deactivate() {
    // DeactivateAfter ends here, so the finished routine's handle must be dropped; otherwise
    // HideUI would take a hide to be pending and return early.
    corHideUI = {};
    if (auto* c = canvas.get()) c->set_enabled(false);
    if (auto* a = animator.get()) a->set_enabled(false);
    gameObject().SetActive(false);
}

void InterstitialAlertUI::Activate() {
    if (auto* c = canvas.get()) c->set_enabled(true);
    if (auto* a = animator.get()) a->set_enabled(true);
    gameObject().SetActive(true);
}

void InterstitialAlertUI::StopPendingHide() {
    // Without this, a hide started for an earlier alert would switch off the panel that has just
    // been shown again.
    if (corHideUI) StopCoroutine(corHideUI);
    corHideUI = {};
}

engine::Routine InterstitialAlertUI::DeactivateAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Deactivate();
}

void InterstitialAlertUI::ShowUI(int countdown, const ResItem* rewardItem, int rewardCount) {
    StopPendingHide();
    Activate();
    if (auto* a = animator.get()) a->SetBool(Animator_Show, true);
    SetTitleText(countdown);
    if (auto* t = rewardText.get())
        t->text = FormatText(rewardTextFormat, std::to_string(rewardCount),
                             rewardItem ? rewardItem->SpriteAssetName() : std::string());
}

void InterstitialAlertUI::SetTitleText(int countdown) {
    if (auto* t = titleText.get()) t->text = FormatText(titleTextFormat, std::to_string(countdown));
}

void InterstitialAlertUI::ShowThankYouUI() {
    StopPendingHide();
    Activate();
    if (auto* a = animator.get()) {
        a->Play(Animation_ThankYou, 0, 0.0f);
        a->SetBool(Animator_Show, false);
    }
    corHideUI = StartCoroutine(DeactivateAfter(thankYouUIDuration));
}

void InterstitialAlertUI::HideUI() {
    // A thank-you also counts as a pending hide, so calling HideUI during it neither cuts its time
    // short nor starts a second timer.
    if (corHideUI || !gameObject().activeSelf()) return;
    if (auto* a = animator.get()) a->SetBool(Animator_Show, false);
    corHideUI = StartCoroutine(DeactivateAfter(hideAnimationDuration));
}

}  // namespace game
