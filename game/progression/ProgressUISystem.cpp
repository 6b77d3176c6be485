/*
 * Drives the progress bar in answer to events on the GameEvent bus. The first entity with a
 * ProgressUIComponent supplies the record, and until then the show, hide and update handlers
 * return without effect. Visibility goes through the record's isShowing flag and its canvas, with
 * the bounce animation on top, while UpdateUI sets the fill and label whether or not the bar is
 * visible.
 */
#include "game/progression/ProgressUISystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/progression/ProgressUIComponent.h"
#include "game/ui/ScaleBounceAnimation.h"

namespace game {

void ProgressUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&ProgressUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowProgressUI, engine::Bind<&ProgressUISystem::ShowUI>(this));
    Assign(gameEvent->OnHideProgressUI, engine::Bind<&ProgressUISystem::HideUI>(this));
    Assign(gameEvent->OnHideProgressUIInstantly, engine::Bind<&ProgressUISystem::HideUIInstantly>(this));
    Assign(gameEvent->OnUpdateProgressUI, engine::Bind<&ProgressUISystem::UpdateUI>(this));
}

void ProgressUISystem::OnSetupEntity(Entity* entity) {
    ProgressUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    Disconnect(gameEvent->OnSetupEntity);
    component->ResetRuntimeData();
    // The reset has just cleared isShowing, so DisableCanvas would return early here and leave a
    // canvas that the scene had enabled on screen.
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
    UpdateUI(0, 1000);
}

void ProgressUISystem::EnableCanvas() {
    if (component->isShowing) return;
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
    component->isShowing = true;
}

void ProgressUISystem::DisableCanvas() {
    if (!component->isShowing) return;
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
    component->isShowing = false;
}

void ProgressUISystem::ShowUI() {
    if (!component) return;
    EnableCanvas();
    if (ScaleBounceAnimation* bounce = component->fillScaleBounceAnimation.get())
        if (bounce->IsMinimized()) bounce->Bounce();
}

// Without its animation the bar cannot shrink away, so a plain hide leaves it as it is.
void ProgressUISystem::HideUI() {
    if (!component) return;
    ScaleBounceAnimation* bounce = component->fillScaleBounceAnimation.get();
    if (!bounce || !bounce->IsMaximized()) return;
    // The callback compares this captured record with component when it runs, so a component
    // changed or cleared in the meantime is neither hidden by mistake nor followed as null.
    ProgressUIComponent* record = component;
    bounce->BounceReversed([this, record] {
        if (component == record) DisableCanvas();
    });
}

void ProgressUISystem::HideUIInstantly() {
    if (!component) return;
    if (ScaleBounceAnimation* bounce = component->fillScaleBounceAnimation.get()) bounce->Minimize();
    DisableCanvas();
}

void ProgressUISystem::UpdateUI(int current, int max) {
    if (!component) return;
    // A maximum of 0 or less has no share to show.
    const float fill = max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
    engine::Image* image = component->fillImage.get();
    if (image) image->fillAmount = fill;
    engine::Text* text = component->fillText.get();
    if (!text) return;
    // Rounds down, so 999 of 1000 reads 99 and not 100.
    text->text = std::to_string(static_cast<int>(std::floor(fill * 100.0f))) + "<size=75%>%";
    engine::RectTransform* label = text->rectTransform();
    engine::RectTransform* bar = image ? image->rectTransform() : nullptr;
    if (!label || !bar) return;
    const float w = bar->rect().width;
    const float r = component->fillImageWidthRatio;
    // The label is moved left from its anchor by the filled width plus half of the uncovered
    // margin. With w = 200, r = 0.9 and fill = 0.5 that is 90 + 10, so x = -100; an empty bar
    // still gives -10.
    label->anchoredPosition = engine::Vector2(-(fill * w * r + (w - w * r) * 0.5f), 0.0f);
}

}  // namespace game
