/*
 * Fills a badge from one Parameters value and lets its label be rewritten later without touching
 * the rest. Setup replaces the ID, look and click action together, so the same object can serve
 * one request after another.
 */
#include "game/ui/LeftSideBadge.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

void LeftSideBadge::Setup(const Parameters& parameters) {
    id_ = parameters.ID;
    if (auto* bg = backgroundImage.get()) bg->color = parameters.BGColor;
    if (auto* icon = iconImage.get()) icon->sprite = parameters.Icon;
    SetText(parameters.Text);
    if (auto* b = button.get()) {
        // A pooled badge served another sale before: only this request's action may run.
        b->onClick.RemoveAllListeners();
        // The lambda keeps its own copy of OnClick, so parameters may go away after Setup. Calling
        // an empty std::function throws, hence the test on each click.
        b->onClick.AddListener([onClick = parameters.OnClick] {
            if (onClick) onClick();
        });
    }
}

void LeftSideBadge::SetText(const std::string& value) {
    if (auto* t = text.get()) t->text = value;
}

ZX_REGISTER(LeftSideBadge, ZX_BASES(engine::Behaviour), backgroundImage, iconImage, text, button);

}  // namespace game
