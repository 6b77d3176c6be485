#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class BagItemPanel;
class ResItem;

// The bag screen: one tile per carried item, padded with empty tiles up to a minimum.
struct BagUIComponent : IComponent {
    static constexpr const char* Parameter_Show = "boo_show";

    // Sorting order 1 while shown, 0 while hidden.
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::Button>> showButtons;
    std::vector<engine::Ref<engine::Button>> hideButtons;
    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    engine::Ref<BagItemPanel> itemPanelPrefab;
    engine::Ref<engine::RectTransform> itemsParent;
    engine::Sprite* noneSprite = nullptr;
    int minItemPanelCount = 12;
    // Never listed.
    std::vector<ResItem*> excludedItems;

    // True until the first close, so that the close at start takes effect.
    bool isShowing = true;

    void ResetRuntimeData() { isShowing = true; }
};

}  // namespace game
