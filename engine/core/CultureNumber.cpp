/*
 * Formats and parses numbers by the separators of a culture, and maps digits of other scripts to
 * ASCII. Formatting goes from a double through rounding and clamping to the grouped integer
 * writer. Parsing rewrites the text into the invariant form and leaves the conversion to
 * TryParseInvariantDouble. One process-wide culture is held here and serves as the default
 * argument. The parser takes ASCII digits only, so text in other scripts has to pass through
 * ToAsciiDigits first.
 */
#include "engine/core/CultureNumber.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/InvariantNumber.h"

namespace engine {

namespace {

NumberCulture& Current() {
    static NumberCulture culture;
    return culture;
}

// First code point of each block of ten decimal digits outside ASCII.
constexpr char32_t kDigitZeros[] = {0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                                    0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090,
                                    0x17E0, 0x1810, 0x1946, 0x19D0, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                    0xA8D0, 0xA900, 0xA9D0, 0xAA50, 0xABF0, 0xFF10};

int DigitValue(char32_t cp) {
    for (char32_t zero : kDigitZeros)
        if (cp >= zero && cp < zero + 10) return static_cast<int>(cp - zero);
    return -1;
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view part) {
    // An empty separator must not match: the parser advances by the separator's length, so an
    // empty group separator would loop for ever.
    return !part.empty() && text.substr(at, part.size()) == part;
}

}  // namespace

const NumberCulture& CurrentCulture() { return Current(); }

void SetCurrentCulture(NumberCulture culture) { Current() = std::move(culture); }

NumberCulture CultureForTag(std::string_view tag) {
    // Only the language part counts, and in lower case: "de-AT" is looked up as "de", while "DE"
    // gives English.
    const std::string_view lang = tag.substr(0, tag.find_first_of("-_"));
    // The space-grouping cultures group with a no-break space (U+00A0).
    if (lang == "de" || lang == "es" || lang == "it" || lang == "nl" || lang == "pt" || lang == "tr" ||
        lang == "id" || lang == "da")
        return {std::string(lang), ",", "."};
    if (lang == "fr" || lang == "ru" || lang == "pl" || lang == "cs" || lang == "sv" || lang == "fi" ||
        lang == "uk" || lang == "nb")
        return {std::string(lang), ",", "\xC2\xA0"};
    return {};
}

std::string FormatN0(double value, const NumberCulture& culture) {
    // NaN would pass both clamps below unchanged, and casting it to an integer is undefined.
    if (std::isnan(value)) return "NaN";
    double r = std::nearbyint(value);  // default rounding mode: halves to even
    // As a double this literal rounds up to 2^63, one past the largest int64, so the clamps step
    // to the next double towards zero, 2^63 - 1024 in magnitude. Infinities end there too.
    constexpr double kMax = 9223372036854775807.0;
    if (r >= kMax) r = std::nextafter(kMax, 0.0);
    if (r <= -kMax) r = -std::nextafter(kMax, 0.0);
    return FormatGroupedInt(static_cast<std::int64_t>(r), culture);
}

std::string FormatGroupedInt(std::int64_t whole, const NumberCulture& culture) {
    // Negating the smallest int64 would overflow, so 1 is added before negating and again after:
    // -5 gives -(-4) + 1 = 5.
    const std::uint64_t magnitude =
        whole < 0 ? static_cast<std::uint64_t>(-(whole + 1)) + 1 : static_cast<std::uint64_t>(whole);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * culture.groupSeparator.size() + 1);
    if (whole < 0) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where a multiple of three digits remains: in 12000 at i = 2, with 3
        // left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += culture.groupSeparator;
        out += digits[i];
    }
    return out;
}

bool TryParseCultureDouble(std::string_view text, double& value, const NumberCulture& culture) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t i = 0, end = text.size();
    while (i < end && isSpace(text[i])) ++i;
    while (end > i && isSpace(text[end - 1])) --end;
    std::string invariant;
    invariant.reserve(end - i);
    if (i < end && (text[i] == '+' || text[i] == '-')) invariant += text[i++];
    bool anyDigit = false, seenDecimal = false;
    // German "1.234,5" becomes "1234.5": the point is skipped as grouping and the comma is written
    // as a point. After that, a further separator of either kind ends the loop and, not being an
    // exponent, fails the parse.
    while (i < end) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            invariant += c;
            anyDigit = true;
            ++i;
        } else if (!seenDecimal && StartsWith(text, i, culture.decimalSeparator)) {
            invariant += '.';
            seenDecimal = true;
            i += culture.decimalSeparator.size();
        } else if (!seenDecimal && StartsWith(text, i, culture.groupSeparator)) {
            i += culture.groupSeparator.size();
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    if (i < end) {
        if (text[i] != 'e' && text[i] != 'E') return false;
        // The rest is copied as it stands; TryParseInvariantDouble decides whether it is a valid
        // exponent.
        invariant += text.substr(i, end - i);
    }
    // A bare trailing decimal separator ("12,") reads as the whole number.
    if (!invariant.empty() && invariant.back() == '.') invariant.pop_back();
    // And a leading one (",5") as a fraction of zero.
    const std::size_t afterSign = !invariant.empty() && (invariant[0] == '+' || invariant[0] == '-') ? 1 : 0;
    if (invariant.size() > afterSign && invariant[afterSign] == '.') invariant.insert(afterSign, 1, '0');
    return TryParseInvariantDouble(invariant, value);
}

std::string ToAsciiDigits(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= utf8.size();
        char32_t cp = 0;
        if (ok) {
            cp = len == 1 ? lead : len == 2 ? (lead & 0x1F) : len == 3 ? (lead & 0x0F) : (lead & 0x07);
            for (std::size_t k = 1; k < len; ++k) {
                const auto b = static_cast<unsigned char>(utf8[i + k]);
                if ((b & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                // For the bytes D9 A3, 0x19 shifted by 6 and joined with 0x23 gives 0x0663, which
                // lies 3 above the block start 0x0660: digit 3.
                cp = (cp << 6) | (b & 0x3F);
            }
        }
        if (!ok) {
            // A malformed byte is copied alone and reading resumes at the next one, so a valid
            // character right after it is still found.
            out += utf8[i++];
            continue;
        }
        const int d = len > 1 ? DigitValue(cp) : -1;
        if (d >= 0)
            out += static_cast<char>('0' + d);
        else
            out.append(utf8.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace engine
