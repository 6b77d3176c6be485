#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/resources/ResCount.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// What the effect panel shows of one running timed buff; built by the timed kinds. The bus
// names it BuffUISystem::ShowParameters; it lives apart so that the bus block can name it.
struct BuffUIShowParameters {
    BuffUIShowParameters(int key, engine::Sprite* titleIcon, std::string title, std::string timer,
                         engine::Color effectOverlayColor)
        : Key(key), TitleIcon(titleIcon), Title(std::move(title)), Timer(std::move(timer)),
          EffectOverlayColor(effectOverlayColor) {}

    int Key;
    engine::Sprite* TitleIcon;
    std::string Title;
    std::string Timer;
    engine::Color EffectOverlayColor;
};

// What the prompt offers when the player stops on a drop in prompt mode; built by the pick-up.
struct BuffUIShowPromptParameters {
    BuffUIShowPromptParameters(std::string title, engine::Sprite* icon, std::string desc, bool isFree,
                               std::vector<ResCount> price, engine::Color bgColor)
        : Title(std::move(title)), Icon(icon), Desc(std::move(desc)), IsFree(isFree), Price(std::move(price)),
          BGColor(bgColor) {}

    std::string Title;
    engine::Sprite* Icon;
    std::string Desc;
    bool IsFree;
    std::vector<ResCount> Price;
    engine::Color BGColor;
    // Grants the buff.
    std::function<void()> OnApplyBuff;
};

}  // namespace game
