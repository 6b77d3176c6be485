/*
 * Adjusts, converts, parses and prints colours without keeping any state. Colours are passed by
 * value, so the caller's own changes only through ToColor's output argument. Channels aren't
 * clamped to 0..1: the Change methods store what they are given, and ToHex wraps whatever falls
 * outside.
 */
#include "corvash/ColorUtility.h"

#include <cctype>
#include <cmath>

#include "corvash/StringUtility.h"
#include "engine/math/Mathf.h"

namespace corvash {

namespace {

// One channel of the hue circle: it climbs from p to q over the first sixth, holds q up to one
// half, falls back to p by two thirds and stays there. The hue is wrapped by a single turn only,
// enough for h in 0..1 shifted by a third.
float Hue(float p, float q, float t) {
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 1.0f / 2.0f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

int ToByte(float channel) {
    // Truncated toward zero, then reduced modulo 256; the clamp only keeps the conversion defined.
    const double scaled = std::trunc(static_cast<double>(channel) * 255.0);
    const double bounded = std::fmax(-2147483648.0, std::fmin(2147483647.0, std::isnan(scaled) ? 0.0 : scaled));
    // The mask wraps instead of saturating: 1.5 scales to 382 and gives 126, and -0.5 scales to
    // -127 and gives 129.
    return static_cast<int>(static_cast<long long>(bounded) & 0xFF);
}

}  // namespace

engine::Color ColorUtility::ChangeRed(engine::Color color, float value) {
    color.r = value;
    return color;
}
engine::Color ColorUtility::ChangeGreen(engine::Color color, float value) {
    color.g = value;
    return color;
}
engine::Color ColorUtility::ChangeBlue(engine::Color color, float value) {
    color.b = value;
    return color;
}
engine::Color ColorUtility::ChangeAlpha(engine::Color color, float value) {
    color.a = value;
    return color;
}

// Each channel moves on its own by at most speed per call, so channels can arrive at different
// times, and the pace depends on how often this is called.
engine::Color ColorUtility::TransitionColor(engine::Color color, engine::Color target, float speed) {
    using engine::Mathf::MoveTowards;
    return {MoveTowards(color.r, target.r, speed), MoveTowards(color.g, target.g, speed),
            MoveTowards(color.b, target.b, speed), MoveTowards(color.a, target.a, speed)};
}

engine::Color ColorUtility::HSLToRGB(float h, float s, float l, float a) {
    if (s == 0.0f) return {l, l, l, a};
    // Pure red (h 0, s 1, l 0.5) gives q = 1 and p = 0; red is then read at hue 1/3 and gets q,
    // while green at 0 and blue at -1/3 get p.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return {Hue(p, q, h + 1.0f / 3.0f), Hue(p, q, h), Hue(p, q, h - 1.0f / 3.0f), a};
}

bool ColorUtility::ToColor(std::string_view text, engine::Color& color) {
    std::string name = StringUtility::Trim(text);
    // The cast matters because tolower is undefined for negative char values other than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        std::string_view name;
        engine::Color color;
    };
    static constexpr Named kNames[] = {
        {"red", engine::Color::red()},         {"green", engine::Color::green()},
        {"blue", engine::Color::blue()},       {"cyan", engine::Color::cyan()},
        {"yellow", engine::Color::yellow()},   {"magenta", engine::Color::magenta()},
        {"black", engine::Color::black()},     {"white", engine::Color::white()},
        {"gray", engine::Color::gray()},       {"grey", engine::Color::grey()},
        {"clear", engine::Color::clear()},
    };
    for (const Named& n : kNames) {
        if (n.name == name) {
            color = n.color;
            return true;
        }
    }
    // An unknown name overwrites the output with white, so a caller can't preset its own fallback
    // there.
    color = engine::Color::white();
    return false;
}

std::string ColorUtility::ToHex(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        const int byte = ToByte(channel);
        // High digit first: 0.5 becomes byte 127 and prints as 7F. The result always has eight
        // digits, alpha last.
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

}  // namespace corvash
