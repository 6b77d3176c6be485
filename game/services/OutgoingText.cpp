/*
 * Prepares text that leaves the device and reads numbers that arrive from outside. The scrubber
 * first cuts the text after the earliest secret key, then walks the rest once, copying or masking
 * each run of token characters. The number reader is independent of it.
 */
#include "game/services/OutgoingText.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/InvariantNumber.h"

namespace game {

namespace {

constexpr std::size_t kTokenRun = 32;

bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=' || c == '-' || c == '_';
}

// Hyphen and underscore extend a run but do not mark it, so a long name of letters and underscores
// is kept.
bool IsTokenMark(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='; }

// The first secret key in the text, or npos.
std::size_t FirstSecretKeyEnd(std::string_view text) {
    static constexpr std::array<std::string_view, 3> kKeys{"receipt", "signature", "payload"};
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    // The smallest end among the keys' first matches wins, whatever their order in the array:
    // "Payload=1 receipt=2" has ends 7 and 17, so 7 is returned and the scrubbed text is "Payload
    // [removed]".
    std::size_t best = std::string::npos;
    for (std::string_view key : kKeys) {
        const std::size_t at = lower.find(key);
        if (at != std::string::npos && (best == std::string::npos || at + key.size() < best)) best = at + key.size();
    }
    return best;
}

}  // namespace

std::string ScrubOutgoingText(std::string_view text) {
    bool cut = false;
    if (const std::size_t end = FirstSecretKeyEnd(text); end != std::string::npos) {
        text = text.substr(0, end);
        cut = true;
    }
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsTokenChar(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t j = i;
        bool marked = false;
        while (j < text.size() && IsTokenChar(text[j])) marked |= IsTokenMark(text[j++]);
        // Both conditions are needed: 32 letters stay, while 31 letters and a digit are masked.
        if (j - i >= kTokenRun && marked) out += "[masked]";
        else out.append(text.substr(i, j - i));
        i = j;
    }
    if (cut) out += " [removed]";
    return out;
}

bool ReadRemoteSeconds(std::string_view key, std::string_view answer, float minimum, float maximum, float& value) {
    double parsed = 0;
    if (!engine::TryParseInvariantDouble(answer, parsed)) return false;
    // With a range of 30 to 1800, "10" gives 30 and a warning, and "45" stays 45. The minimum must
    // not exceed the maximum, or std::clamp is undefined.
    const double kept = std::clamp(parsed, static_cast<double>(minimum), static_cast<double>(maximum));
    if (kept != parsed)
        engine::Debug::LogWarning("Remote value \"" + std::string(key) + "\" = " + std::string(answer) +
                                  " is outside [" + engine::FormatInvariant(minimum) + ", " +
                                  engine::FormatInvariant(maximum) + "]; using " + engine::FormatInvariant(kept));
    value = static_cast<float>(kept);
    return true;
}

}  // namespace game
