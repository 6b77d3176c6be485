#pragma once
#include <cmath>
#include <string_view>

namespace corvash {

// Mixer levels on a logarithmic scale. The mixer is any type with the engine mixer's exposed
// parameter calls: `bool SetFloat(name, value)` and `bool GetFloat(name, float& value)`.
class AudioUtility {
public:
    // The level ln(v) × multiplyBy, v being `value` when above 0, else 0.001 (silence, about
    // -138.16 with the factor 20).
    static float LogLevel(float value, float multiplyBy) {
        return std::log(value > 0.0f ? value : 0.001f) * multiplyBy;
    }

    template <class Mixer>
    static void SetFloatLog(Mixer& mixer, std::string_view paramName, float value, float multiplyBy) {
        mixer.SetFloat(paramName, LogLevel(value, multiplyBy));
    }

    // The inverse: e^(level / divideBy), or 0 when the mixer has no such parameter.
    template <class Mixer>
    static float GetFloatExp(const Mixer& mixer, std::string_view paramName, float divideBy) {
        float level = 0.0f;
        if (!mixer.GetFloat(paramName, level)) return 0.0f;
        return std::exp(level / divideBy);
    }
};

}  // namespace corvash
