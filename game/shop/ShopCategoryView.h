#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The header of a shop category: a banner in the category's colour over a darker gradient.
class ShopCategoryView : public engine::Behaviour {
public:
    static constexpr float GradientHueDelta = 0.0f;
    static constexpr float GradientSatDelta = -0.088f;
    static constexpr float GradientValDelta = -0.549f;

    engine::Ref<engine::Image> gradientImage;
    engine::Ref<engine::Image> bannerImage;
    engine::Ref<engine::Text> categoryNameText;

    void InitializeView(const engine::Color& color, const std::string& name);
    // The colour shifted in hue, saturation and value (each kept in 0..1), with alpha 1.
    static engine::Color GradientColor(const engine::Color& color);
};

}  // namespace game
