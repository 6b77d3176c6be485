#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace engine {

struct PostProcessFloat {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    float value = 0.0f;
};
struct PostProcessColor {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    Color value = Color::white();
};

// One effect of a profile ("AmbientOcclusion", "Bloom", "DepthOfField", "ColorGrading", ...)
// with its switch and its parameters by name.
struct PostProcessEffect {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    bool active = true;
    std::vector<PostProcessFloat> floats;
    std::vector<PostProcessColor> colors;

    bool HasParameter(std::string_view parameter) const;
    // An unset float reads 0 and an unset colour white.
    float GetFloat(std::string_view parameter) const;
    Color GetColor(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    void SetColor(std::string_view parameter, Color value);
};

class PostProcessProfile : public Asset {
public:
    PostProcessProfile() = default;
    PostProcessProfile(const PostProcessProfile&) = default;

    std::vector<PostProcessEffect> effects;

    // The first effect of that name, or null.
    PostProcessEffect* TryGetSettings(std::string_view effect);
    const PostProcessEffect* TryGetSettings(std::string_view effect) const;
    bool HasSettings(std::string_view effect) const { return TryGetSettings(effect) != nullptr; }
    PostProcessEffect& AddSettings(std::string_view effect);
};

}  // namespace engine
