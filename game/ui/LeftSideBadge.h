/*
 * Declares the badge and the bundle of values that fills it. The scene supplies the four
 * references, while the ID arrives with Setup and is what callers use to find a shown badge again.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One badge of the left-side column (scene script on both badge templates).
class LeftSideBadge : public engine::Behaviour {
public:
    struct Parameters {
        std::string ID;
        engine::Color BGColor;
        engine::Sprite* Icon = nullptr;
        std::string Text;
        // May be left empty; a click then does nothing.
        std::function<void()> OnClick;

        Parameters() = default;
        // The strings and the callback come in by value and are moved on, so temporaries are not
        // copied a second time.
        Parameters(std::string id, engine::Color bgColor, engine::Sprite* icon, std::string text,
                   std::function<void()> onClick)
            : ID(std::move(id)), BGColor(bgColor), Icon(icon), Text(std::move(text)), OnClick(std::move(onClick)) {}
    };

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;

    const std::string& ID() const { return id_; }

    void Setup(const Parameters& parameters);
    void SetText(const std::string& value);

private:
    // Empty until the first Setup, and overwritten by each later one.
    std::string id_;
};

}  // namespace game
