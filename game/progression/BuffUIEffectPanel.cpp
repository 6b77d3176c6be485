/*
 * Writes icon, texts and tint into the panel's widgets and shows or hides it through one animator
 * flag. Every widget reference may be null and is then skipped.
 */
#include "game/progression/BuffUIEffectPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace game {

// Begins hidden; a show made before Start would be undone here.
void BuffUIEffectPanel::Start() { HideEffectPanel(); }

void BuffUIEffectPanel::ShowEffectPanel(engine::Sprite* titleIcon, const std::string& title, const std::string& timer,
                                        engine::Color color) {
    if (engine::Image* icon = titleIconImage.get()) icon->sprite = titleIcon;
    if (engine::Text* t = titleText.get()) t->text = title;
    if (engine::Text* t = timerText.get()) t->text = timer;
    if (engine::Image* bg = bgImage.get()) bg->color = color;
    if (engine::Animator* a = animator.get()) a->SetBool(Animator_Show, true);
}

// Changes the clock alone and leaves the animator flag untouched.
void BuffUIEffectPanel::UpdateEffectPanelTimerText(const std::string& timer) {
    if (engine::Text* t = timerText.get()) t->text = timer;
}

// Only the flag changes; icon and texts keep their last values.
void BuffUIEffectPanel::HideEffectPanel() {
    if (engine::Animator* a = animator.get()) a->SetBool(Animator_Show, false);
}

ZX_REGISTER(BuffUIEffectPanel, ZX_BASES(engine::Behaviour), bgImage, titleIconImage, titleText, timerText, animator);

}  // namespace game
