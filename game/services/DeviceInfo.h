#pragma once
#include <string_view>

namespace game {

// Facts about the phone read from the operating system's own description of itself.
class DeviceInfo {
public:
    // The Android major version from Application::operatingSystem(), e.g. 13 from
    // "Android OS 13 / API-33"; false and 0 on any other system or an unreadable text.
    static bool TryGetAndroidVersion(int& version);
    static bool TryGetAndroidVersion(std::string_view operatingSystem, int& version);
};

}  // namespace game
