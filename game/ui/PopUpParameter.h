#pragma once
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
}

namespace game {

// The request of a floating pop-up. Pos is the panel's local position under the pop-up root,
// which the screen check reads as pixels from the centre of the screen.
struct PopUpParameter {
    PopUpParameter() = default;
    PopUpParameter(engine::Sprite* icon, std::string text, engine::Color textColor, engine::Vector2 pos)
        : Icon(icon), Text(std::move(text)), TextColor(textColor), Pos(pos) {}

    engine::Sprite* Icon = nullptr;
    std::string Text;
    engine::Color TextColor = engine::Color::white();
    engine::Vector2 Pos;
};

// A pop-up with a second line above the main one.
struct PopUpParameter_Special : PopUpParameter {
    PopUpParameter_Special() = default;
    PopUpParameter_Special(engine::Sprite* icon, std::string text, engine::Color textColor, engine::Vector2 pos,
                           std::string upperText)
        : PopUpParameter(icon, std::move(text), textColor, pos), UpperText(std::move(upperText)) {}

    std::string UpperText;
};

}  // namespace game
