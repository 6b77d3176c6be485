#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

// A post-processing volume. `sharedProfile` is the asset; profile() gives the volume its own copy
// on first use (the run-time profile that game code changes) and keeps using it.
class Volume final : public Behaviour {
public:
    Volume() = default;
    Volume(const Volume& other);

    bool isGlobal = true;
    float weight = 1.0f;
    float priority = 0.0f;
    PostProcessProfile* sharedProfile = nullptr;

    PostProcessProfile& profile();
    bool HasInstantiatedProfile() const { return instance_ != nullptr; }
    // The profile in effect: the instance once made, else the shared one (may be null).
    const PostProcessProfile* activeProfile() const { return instance_ ? instance_.get() : sharedProfile; }

private:
    std::unique_ptr<PostProcessProfile> instance_;
};

}  // namespace engine
