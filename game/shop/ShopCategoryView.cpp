/*
 * Colours and labels a category header: InitializeView gives the banner the plain colour and the
 * gradient the shade GradientColor derives from it, skipping any widget that is not set.
 */
#include "game/shop/ShopCategoryView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::Color ShopCategoryView::GradientColor(const engine::Color& color) {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    engine::Color::RGBToHSV(color, h, s, v);
    h += GradientHueDelta;
    // Hue is circular, so it wraps into 0..1 instead of being clamped.
    h -= std::floor(h);
    s = std::clamp(s + GradientSatDelta, 0.0f, 1.0f);
    // With the delta of -0.549 a value of 1.0 becomes 0.451, while 0.5 would fall below zero and
    // is held at 0, which is black.
    v = std::clamp(v + GradientValDelta, 0.0f, 1.0f);
    engine::Color out = engine::Color::HSVToRGB(h, s, v);
    out.a = 1.0f;
    return out;
}

void ShopCategoryView::InitializeView(const engine::Color& color, const std::string& name) {
    if (engine::Image* banner = bannerImage.get()) banner->color = color;
    if (engine::Image* gradient = gradientImage.get()) gradient->color = GradientColor(color);
    if (engine::Text* text = categoryNameText.get()) text->text = name;
}

ZX_REGISTER(ShopCategoryView, ZX_BASES(engine::Behaviour), gradientImage, bannerImage, categoryNameText);

}  // namespace game
