#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {
class DateTime;
}

namespace game {

// The version text the settings panel, the loading overlay and the developer panel show. The game
// only reads the stored text; UpdateVersionDisplayName is the build step that writes it.
class GameVersionInfo : public engine::Asset {
public:
    GameVersionInfo() = default;
    GameVersionInfo(const GameVersionInfo&) = default;

    std::string VersionDisplayName;

    // From the application's version and the device's local date and time, e.g. "v.9.3-2503-0414"
    // for 0.9.3 (the major number is left out below 1.0.0) and "v1.2.0-2503-0414" from 1.0.0 on.
    void UpdateVersionDisplayName();
    static std::string DisplayNameOf(const std::string& versionText, const engine::DateTime& now);
};

}  // namespace game
