/*
 * Extracts the Android major version by splitting the system description at spaces and reading the
 * number at the start of its third word.
 */
#include "game/services/DeviceInfo.h"

#include <charconv>
#include <vector>

#include "engine/runtime/Application.h"

namespace game {

bool DeviceInfo::TryGetAndroidVersion(int& version) {
    return TryGetAndroidVersion(engine::Application::operatingSystem(), version);
}

bool DeviceInfo::TryGetAndroidVersion(std::string_view os, int& version) {
    version = 0;
    if (os.find("Android") == std::string_view::npos) return false;
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= os.size();) {
        std::size_t space = os.find(' ', start);
        if (space == std::string_view::npos) space = os.size();
        words.push_back(os.substr(start, space - start));
        // Steps past the space; at the end of the text this makes start larger than size() and
        // ends the loop.
        start = space + 1;
    }
    if (words.size() < 3) return false;
    const std::string_view third = words[2];
    // Keeps the part before the first dot, so "8.1.0" gives 8, while "13x" fails the full-length
    // check below.
    const std::string_view first = third.substr(0, third.find('.'));
    int parsed = 0;
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), parsed);
    if (ec != std::errc{} || end != first.data() + first.size() || first.empty()) return false;
    version = parsed;
    return true;
}

}  // namespace game
