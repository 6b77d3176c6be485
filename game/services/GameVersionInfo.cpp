/*
 * Builds the text that names a build, made of the application's version and the moment it was
 * stamped, and stores it in a registered asset field.
 */
#include "game/services/GameVersionInfo.h"

#include <fmt/core.h>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DateTime.h"
#include "game/services/VersionName.h"

namespace game {

ZX_REGISTER(GameVersionInfo, ZX_BASES(engine::Asset), VersionDisplayName);

std::string GameVersionInfo::DisplayNameOf(const std::string& versionText, const engine::DateTime& now) {
    const VersionName v(versionText);
    const int yy = now.year() % 100;
    // Month, day, hour and minute are padded to two digits, so March 2025 gives "2503" and 4:14
    // gives "0414".
    if (v < VersionName(1, 0, 0))
        return fmt::format("v.{0}.{1}-{2:02}{3:02}-{4:02}{5:02}", v.Minor, v.Patch, yy, now.month(), now.day(), now.hour());
    // Here versionText goes in exactly as it was passed, not rebuilt from the parsed numbers.
    return fmt::format("v{0}-{1:02}{2:02}-{3:02}{4:02}", versionText, yy, now.month(), now.day(), now.hour());
}

void GameVersionInfo::UpdateVersionDisplayName() {
    VersionDisplayName = DisplayNameOf(engine::Application::version(), engine::DeviceClock::Now());
    engine::Debug::Log("Updated VersionDisplayName: " + VersionDisplayName);
}

}  // namespace game
