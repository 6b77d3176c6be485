#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

struct ExposedParameter {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    float value = 0.0f;  // decibels
};

// A mixer with parameters exposed by name, in decibels. SetFloat and GetFloat fail (false) for a
// name the mixer does not expose; ClearFloat returns a parameter to its authored value.
class AudioMixer : public Asset {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = default;

    std::vector<ExposedParameter> exposedParameters;

    void OnLoaded() override { defaults_ = exposedParameters; }

    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;
    bool ClearFloat(std::string_view name);

private:
    std::vector<ExposedParameter> defaults_;
};

// An output group of a mixer.
class AudioMixerGroup : public Asset {
public:
    AudioMixerGroup() = default;
    AudioMixerGroup(const AudioMixerGroup&) = default;

    AudioMixer* audioMixer = nullptr;
};

}  // namespace engine
