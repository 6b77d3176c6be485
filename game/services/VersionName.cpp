/*
 * Parses dotted text into three integers and hashes the same three fields that equality compares,
 * so equal versions hash alike.
 */
#include "game/services/VersionName.h"

#include <charconv>
#include <functional>
#include <string>

namespace game {
namespace {

// A piece's digits as a number; 0 when it has none or they do not fit an int.
int PieceValue(std::string_view piece) {
    std::string digits;
    // Digits on either side of other characters are joined: "1b2" becomes 12.
    for (char c : piece)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc{} && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace

VersionName::VersionName(std::string_view text) {
    int* fields[] = {&Major, &Minor, &Patch};
    std::size_t start = 0;
    // A text ending in a dot, such as "1.", brings start up to the size; substr then gives an
    // empty piece, which reads as 0.
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        std::size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) dot = text.size();
        *fields[i] = PieceValue(text.substr(start, dot - start));
        if (dot == text.size()) break;
        start = dot + 1;
    }
}

std::size_t VersionName::GetHashCode() const {
    std::size_t h = std::hash<int>{}(Major);
    h = h * 31 + std::hash<int>{}(Minor);
    return h * 31 + std::hash<int>{}(Patch);
}

}  // namespace game
