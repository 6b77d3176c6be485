/*
 * Groups three engine colours and returns them by value, so changing a returned colour does not
 * touch the stored one; only a setter does.
 */
#pragma once
#include "engine/math/Color.h"

namespace corvash {

class EditorColors {
public:
    EditorColors() = default;
    // All three arguments have the same type, so their order is not checked by the compiler.
    EditorColors(engine::Color color, engine::Color content, engine::Color background)
        : color_(color), content_(content), background_(background) {}

    engine::Color Color() const { return color_; }
    void set_Color(engine::Color c) { color_ = c; }
    engine::Color Content() const { return content_; }
    void set_Content(engine::Color c) { content_ = c; }
    engine::Color Background() const { return background_; }
    void set_Background(engine::Color c) { background_ = c; }

private:
    engine::Color color_;
    engine::Color content_;
    engine::Color background_;
};

}  // namespace corvash
