/*
 * Implements lookup and editing of post-processing parameters by name, and the volume's private
 * profile copy. Searches are linear and the first match wins; setters and AddSettings append when
 * nothing matches.
 */
#include "engine/render/Volume.h"

namespace engine {

// Floats and colours are separate lists, so one name may exist in both, and a hit in either
// counts.
bool PostProcessEffect::HasParameter(std::string_view parameter) const {
    for (const auto& f : floats)
        if (f.name == parameter) return true;
    for (const auto& c : colors)
        if (c.name == parameter) return true;
    return false;
}

float PostProcessEffect::GetFloat(std::string_view parameter) const {
    for (const auto& f : floats)
        if (f.name == parameter) return f.value;
    return 0.0f;
}

Color PostProcessEffect::GetColor(std::string_view parameter) const {
    for (const auto& c : colors)
        if (c.name == parameter) return c.value;
    return Color::white();
}

void PostProcessEffect::SetFloat(std::string_view parameter, float value) {
    for (auto& f : floats)
        if (f.name == parameter) {
            f.value = value;
            return;
        }
    floats.push_back({std::string(parameter), value});
}

void PostProcessEffect::SetColor(std::string_view parameter, Color value) {
    for (auto& c : colors)
        if (c.name == parameter) {
            c.value = value;
            return;
        }
    colors.push_back({std::string(parameter), value});
}

PostProcessEffect* PostProcessProfile::TryGetSettings(std::string_view effect) {
    for (auto& e : effects)
        if (e.name == effect) return &e;
    return nullptr;
}

const PostProcessEffect* PostProcessProfile::TryGetSettings(std::string_view effect) const {
    for (const auto& e : effects)
        if (e.name == effect) return &e;
    return nullptr;
}

// Asking for an existing effect returns it with its parameters intact. Appending may reallocate
// `effects`, so pointers and references to effects obtained earlier must not be kept across a
// call.
PostProcessEffect& PostProcessProfile::AddSettings(std::string_view effect) {
    if (PostProcessEffect* e = TryGetSettings(effect)) return *e;
    effects.push_back({});
    effects.back().name = std::string(effect);
    return effects.back();
}

Volume::Volume(const Volume& other)
    : Behaviour(other),
      isGlobal(other.isGlobal),
      weight(other.weight),
      priority(other.priority),
      sharedProfile(other.sharedProfile) {
    // A copied volume gets its own clone of the instance, so changing one volume's profile leaves
    // the other alone. Without an instance both go on using `sharedProfile`.
    if (other.instance_) instance_ = std::make_unique<PostProcessProfile>(*other.instance_);
}

PostProcessProfile& Volume::profile() {
    if (!instance_) {
        // The copy is taken once: later edits to the shared asset, or a new `sharedProfile`, do
        // not reach it. With no shared profile it starts without effects, as "Profile (Instance)".
        instance_ = sharedProfile ? std::make_unique<PostProcessProfile>(*sharedProfile)
                                  : std::make_unique<PostProcessProfile>();
        instance_->set_name((sharedProfile ? sharedProfile->name() : std::string("Profile")) + " (Instance)");
    }
    return *instance_;
}

}  // namespace engine
