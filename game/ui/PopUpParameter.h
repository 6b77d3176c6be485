#pragma once
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
}

namespace game {

// Pos is a screen offset in pixels from the screen centre.
struct PopUpParameter {
    PopUpParameter() = default;
    PopUpParameter(engine::Sprite* icon, std::string text, engine::Color textColor, engine::Vector2 pos)
        : Icon(icon), Text(std::move(text)), TextColor(textColor), Pos(pos) {}

    engine::Sprite* Icon = nullptr;
    std::string Text;
    engine::Color TextColor = engine::Color::white();
    engine::Vector2 Pos;
};

struct PopUpParameter_Special : PopUpParameter {
    PopUpParameter_Special() = default;
    PopUpParameter_Special(engine::Sprite* icon, std::string text, engine::Color textColor, engine::Vector2 pos,
                           std::string upperText)
        : PopUpParameter(icon, std::move(text), textColor, pos), UpperText(std::move(upperText)) {}

    std::string UpperText;
};

}  // namespace game
