#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace corvash {

// Named colours (the CSS colours of the same names, opaque) and colour conversions.
class ColorUtility {
public:
    static engine::Color whiteSmoke() { return Rgb(245, 245, 245); }
    static engine::Color gainsboro() { return Rgb(220, 220, 220); }
    static engine::Color silver() { return Rgb(192, 192, 192); }
    static engine::Color paleGreen() { return Rgb(152, 251, 152); }
    static engine::Color salmon() { return Rgb(250, 128, 114); }
    static engine::Color tomato() { return Rgb(255, 99, 71); }
    static engine::Color fireBrick() { return Rgb(178, 34, 34); }
    static engine::Color orange() { return Rgb(255, 165, 0); }
    static engine::Color goldenRod() { return Rgb(218, 165, 32); }
    static engine::Color cadetBlue() { return Rgb(95, 158, 160); }
    static engine::Color darkSlateGray() { return Rgb(47, 79, 79); }
    static engine::Color teal() { return Rgb(0, 128, 128); }
    static engine::Color steelBlue() { return Rgb(70, 130, 180); }
    static engine::Color tan() { return Rgb(210, 180, 140); }
    static engine::Color violet() { return Rgb(238, 130, 238); }
    static engine::Color darkSlateBlue() { return Rgb(72, 61, 139); }
    static engine::Color darkOliveGreen() { return Rgb(85, 107, 47); }
    static engine::Color dodgerBlue() { return Rgb(30, 144, 255); }
    static engine::Color lightGreen() { return Rgb(144, 238, 144); }
    static engine::Color lightSalmon() { return Rgb(255, 160, 122); }
    static engine::Color mediumSpringGreen() { return Rgb(0, 250, 154); }
    static engine::Color orangeRed() { return Rgb(255, 69, 0); }
    // The CSS navajo white.
    static engine::Color najavoWhite() { return Rgb(255, 222, 173); }
    static engine::Color aqua() { return Rgb(0, 255, 255); }
    static engine::Color lime() { return Rgb(0, 255, 0); }

    static engine::Color ChangeRed(engine::Color color, float value);
    static engine::Color ChangeGreen(engine::Color color, float value);
    static engine::Color ChangeBlue(engine::Color color, float value);
    static engine::Color ChangeAlpha(engine::Color color, float value);

    // Each channel moves toward the target's by at most `speed`.
    static engine::Color TransitionColor(engine::Color color, engine::Color target, float speed);

    // Hue, saturation and lightness in [0, 1].
    static engine::Color HSLToRGB(float h, float s, float l, float a);

    // The trimmed text compared without regard to case with the engine's colour names ("red",
    // "grey" or "gray", "clear", ...); any other text gives white and false.
    static bool ToColor(std::string_view text, engine::Color& color);

    // "RRGGBBAA", each channel × 255 truncated and taken modulo 256.
    static std::string ToHex(engine::Color color);

private:
    static constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
};

}  // namespace corvash
