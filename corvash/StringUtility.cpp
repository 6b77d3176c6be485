/*
 * Cuts, splits and rewrites text around literal tokens, byte by byte and without patterns. The
 * extracting methods meet in ExtractAt, which takes an open position and finds the matching close.
 * The splitting methods that return lists work on a shrinking copy: they take a piece, remove it
 * and go on until no text or no usable token is left. Failures appear as empty or partial results,
 * in several methods with a log line, so a caller that must tell failure from empty content has to
 * check the tokens itself. Nothing is kept between calls.
 */
#include "corvash/StringUtility.h"

#include <cctype>

#include "engine/core/Debug.h"

namespace corvash {

namespace {

constexpr auto npos = std::string_view::npos;
// The most positions IndexesOf returns; ExtractLast takes its open token from that list.
constexpr std::size_t kMaxIndexes = 251;

// std::isspace is undefined for negative values other than EOF, which bytes from 0x80 up can be
// where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Works byte for byte, so the copy keeps its length and a position found in it is valid in the
// original. The case-insensitive splits rely on this.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Counts occurrences one position apart, so overlapping ones count too.
std::size_t CountOverlapping(std::string_view text, std::string_view token) {
    // An empty token would match everywhere, so it counts as none. With both escapers empty,
    // SplitEsc then accepts every split token.
    if (token.empty()) return 0;
    std::size_t n = 0;
    for (std::size_t at = text.find(token); at != npos; at = text.find(token, at + 1)) ++n;
    return n;
}

// The piece is the text's prefix, so its first occurrence is at 0.
std::string DropPrefixAndTrim(std::string_view text, std::size_t length) {
    return StringUtility::Trim(text.substr(length));
}

}  // namespace

std::string StringUtility::Trim(std::string_view text) {
    // The kept part is [b, e); text of nothing but spaces ends with b == e and gives an empty
    // string.
    std::size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

// `open` is the position of the open token, or npos when the caller found none. An empty result
// means a missing token, overlapping tokens, or empty content without a default.
std::string StringUtility::ExtractAt(std::string_view text, std::size_t open, std::string_view openToken,
                                     std::string_view closeToken, std::string_view defaultValue,
                                     bool suppressWarning) {
    if (open == npos) {
        if (!suppressWarning)
            engine::Debug::Log("[StringUtility] ExtractByTokens: cannot find '" + std::string(openToken) +
                               "' in this text:\n" + std::string(text));
        return {};
    }
    // Starting one past the open position keeps equal tokens apart: in "|a|" the close is found at
    // 2, not at 0.
    std::size_t close = text.find(closeToken, open + 1);
    if (close == npos) {
        if (!suppressWarning)
            engine::Debug::Log("[StringUtility] ExtractByTokens: cannot find '" + std::string(closeToken) +
                               "' in this text:\n" + std::string(text));
        return {};
    }
    std::size_t start = open + openToken.size();
    // Happens when the close token overlaps the open one, as with "[[" and "[" in "[[a[": close is
    // 1 and start is 2. Without this test the unsigned length would wrap and substr would return
    // the rest of the text.
    if (close < start) {
        if (!suppressWarning)
            engine::Debug::Log("[StringUtility] ExtractByTokens: Length is less than zero in this text:\n" +
                               std::string(text));
        return {};
    }
    std::string content = Trim(text.substr(start, close - start));
    // The default stands in only for content that is empty after trimming, not for missing tokens.
    if (!defaultValue.empty() && content.empty()) return std::string(defaultValue);
    return content;
}

std::string StringUtility::Extract(std::string_view text, std::string_view openToken, std::string_view closeToken,
                                   std::string_view defaultValue, bool suppressWarning) {
    return ExtractAt(text, text.find(openToken), openToken, closeToken, defaultValue, suppressWarning);
}

std::string StringUtility::ExtractLast(std::string_view text, std::string_view openToken,
                                       std::string_view closeToken, std::string_view defaultValue,
                                       bool suppressWarning) {
    // The last open token wins: "<a><b>" with "<" and ">" gives "b".
    std::vector<int> at = IndexesOf(text, openToken);
    std::size_t open = at.empty() ? npos : static_cast<std::size_t>(at.back());
    return ExtractAt(text, open, openToken, closeToken, defaultValue, suppressWarning);
}

std::vector<std::string> StringUtility::ExtractAll(std::string_view text, std::string_view openToken,
                                                   std::string_view closeToken, std::string_view defaultValue,
                                                   bool suppressWarning) {
    std::vector<std::string> list;
    std::string rest(text);
    for (;;) {
        std::string item = Extract(rest, openToken, closeToken, defaultValue, suppressWarning);
        // Empty content ends the list early unless a default is given: "[a][][b]" gives only "a",
        // but with default "x" it gives "a", "x", "b".
        if (item.empty()) break;
        list.push_back(std::move(item));
        // Dropping the pair just read makes the next pair the first one. If text without tokens
        // remains, the next Extract logs it unless warnings are suppressed.
        rest = RemoveByTokens(rest, openToken, closeToken, 1);
        if (rest.empty()) break;
    }
    return list;
}

std::string StringUtility::RemoveByTokens(std::string_view text, std::string_view openToken,
                                          std::string_view closeToken, int count) {
    std::string rest(text);
    // Removes at most `count` pairs; a negative count goes on until no pair is left.
    while (count != 0) {
        std::size_t open = rest.find(openToken);
        if (open == npos) break;
        // Searched from the open token: a close token standing before it would give a span of
        // negative length.
        std::size_t close = rest.find(closeToken, open);
        if (close == npos) {
            // This message has no switch: the method takes no suppress flag, so ExtractAll cannot
            // pass its own on.
            engine::Debug::Log("[StringUtility] RemoveByTokens: expecting another '" + std::string(closeToken) +
                               "' in this text:\n" + rest);
            break;
        }
        // The span begins at the first open token, so its first occurrence is this one and
        // ReplaceFirst removes exactly it. Only the outer ends are trimmed: "x [a] y" keeps both
        // inner spaces.
        std::string piece = rest.substr(open, close + closeToken.size() - open);
        rest = Trim(ReplaceFirst(rest, piece, ""));
        --count;
    }
    return rest;
}

std::string StringUtility::ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    // An empty search text is found at 0, so the replacement is then put in front.
    std::size_t at = text.find(search);
    if (at == npos) return std::string(text);
    std::string out;
    out.reserve(text.size() - search.size() + replace.size());
    out.append(text.substr(0, at)).append(replace).append(text.substr(at + search.size()));
    return out;
}

std::string StringUtility::ReplaceFirst(std::string_view text, const std::vector<std::string>& search,
                                        std::string_view replace) {
    std::string out(text);
    // Each search runs on the result of the one before and replaces one occurrence: "a1b2" with
    // "1" and "2" replaced by "-" gives "a-b-". Inserted text can itself match a later search.
    for (const std::string& s : search) out = ReplaceFirst(out, s, replace);
    return out;
}

std::vector<std::string> StringUtility::SplitAfterToken(std::string_view text, std::string_view splitToken,
                                                        bool suppressWarning, bool caseSensitive) {
    std::vector<std::string> list;
    // An empty token would match at 0 and give a piece of no length, so the loop would never
    // shrink the text.
    if (splitToken.empty()) return list;
    const std::string token = caseSensitive ? std::string(splitToken) : Lower(splitToken);
    std::string working(text);
    while (working.size() >= 2) {
        // The lowered copy serves only to find positions; pieces are cut from `working` and keep
        // their case.
        const std::string hay = caseSensitive ? working : Lower(working);
        std::size_t at = hay.find(token);
        if (at == npos) {
            if (!suppressWarning)
                engine::Debug::Log("[StringUtility] SeparateToList: expecting another '" + std::string(splitToken) +
                                   "'\n in this text: " + working + "\n\nLocated inside this text:\n" +
                                   std::string(text));
            break;
        }
        // A piece starts with its token and runs up to the next one, or to the end: "#a#b" gives
        // "#a" and "#b".
        std::size_t next = hay.find(token, at + token.size());
        std::size_t end = next == npos ? working.size() : next;
        std::string piece = working.substr(at, end - at);
        list.push_back(Trim(piece));
        // The piece starts at the first token, so this removes that very span. Text before the
        // first token stays in front and is never added to the list; it is what the message above
        // reports.
        working = Trim(ReplaceFirst(working, piece, ""));
    }
    return list;
}

// A later split token starts a new piece only if the validator follows it with no escaper in
// between. With "#", validator ":" and escaper " ", the text "#a:1 # b:2 #c:3" gives "#a:1 # b:2"
// and "#c:3", because a space stands between the second "#" and its ":".
std::vector<std::string> StringUtility::SplitAfterToken(std::string_view text, std::string_view splitToken,
                                                        std::string_view validatorToken,
                                                        const std::vector<std::string>& escaperTokens,
                                                        bool suppressWarning) {
    std::vector<std::string> list;
    if (splitToken.empty()) return list;
    std::string working(text);
    while (!working.empty()) {
        std::size_t at = working.find(splitToken);
        if (at == npos) {
            if (!suppressWarning)
                engine::Debug::Log("[StringUtility] SeparateToList: expecting another '" + std::string(splitToken) +
                                   "'\n in this text: " + working + "\n\nLocated inside this text:\n" +
                                   std::string(text));
            return list;
        }
        std::size_t end = working.size();
        std::size_t from = at + splitToken.size();
        for (;;) {
            std::size_t next = working.find(splitToken, from);
            if (next == npos) break;
            std::size_t afterNext = next + splitToken.size();
            std::size_t validator = working.find(validatorToken, afterNext);
            // Without a validator ahead no later token can qualify, so `end` stays at the end of
            // the text and the rest is one piece.
            if (validator == npos) break;
            std::string_view between = std::string_view(working).substr(afterNext, validator - afterNext);
            bool escaped = false;
            for (const std::string& escaper : escaperTokens) {
                std::size_t e = between.find(escaper);
                if (e == npos) continue;
                // The search resumes after the escaper. The first escaper in list order that
                // occurs decides, not the one nearest to the token.
                from = afterNext + e + escaper.size();
                escaped = true;
                break;
            }
            if (!escaped) {
                end = next;
                break;
            }
        }
        std::string piece = working.substr(at, end - at);
        list.push_back(Trim(piece));
        working = Trim(ReplaceFirst(working, piece, ""));
    }
    return list;
}

std::vector<std::string> StringUtility::SplitBeforeToken(std::string_view text, std::string_view splitToken,
                                                         bool suppressWarning, bool caseSensitive) {
    std::vector<std::string> list;
    if (splitToken.empty()) return list;
    const std::string token = caseSensitive ? std::string(splitToken) : Lower(splitToken);
    std::string working(text);
    while (!working.empty()) {
        const std::string hay = caseSensitive ? working : Lower(working);
        std::size_t at = hay.find(token);
        if (at == npos) break;
        // A piece runs from the front through its token: "a;b;c" gives "a;" and "b;". The
        // unfinished "c" is not returned, only logged.
        std::size_t length = at + token.size();
        list.push_back(Trim(std::string_view(working).substr(0, length)));
        working = DropPrefixAndTrim(working, length);
    }
    if (!working.empty() && !suppressWarning)
        engine::Debug::Log("[StringUtility] SeparateToList: expecting another '" + std::string(splitToken) +
                           "' in this text:\n" + working + "\n\nLocated inside this text:\n" + std::string(text));
    return list;
}

// Splits at the first token from startIndex on; text before startIndex is dropped and nothing is
// trimmed. A bad index or missing token gives two empty strings. "a=b=c" gives "a" and "b=c"
// without the token, "a=" and "b=c" with it in the first, "a" and "=b=c" with it in the second.
std::pair<std::string, std::string> StringUtility::SplitHalf(std::string_view text, std::string_view splitToken,
                                                             int startIndex, SeparateByTokenMode mode) {
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > text.size()) return {};
    const auto start = static_cast<std::size_t>(startIndex);
    std::size_t at = text.find(splitToken, start);
    if (at == npos) return {};
    const std::size_t after = at + splitToken.size();
    switch (mode) {
        case SeparateByTokenMode::ExcludeToken:
            return {std::string(text.substr(start, at - start)), std::string(text.substr(after))};
        case SeparateByTokenMode::IncludeTokenInItem1:
            return {std::string(text.substr(start, after - start)), std::string(text.substr(after))};
        case SeparateByTokenMode::IncludeTokenInItem2:
            return {std::string(text.substr(start, at - start)), std::string(text.substr(at))};
    }
    return {};
}

std::vector<std::string> StringUtility::SplitEsc(std::string_view text, std::string_view splitToken,
                                                 std::string_view escaperOpeningToken,
                                                 std::string_view escaperClosingToken) {
    std::vector<std::string> list;
    if (text.empty()) return list;
    if (splitToken.empty()) {
        list.emplace_back(text);
        return list;
    }
    const bool sameEscapers = escaperOpeningToken == escaperClosingToken;
    // A split token counts only when the escapers before it are closed. Equal escapers, such as
    // quotes, must be even in number; different ones must occur equally often, whatever their
    // order.
    auto balanced = [&](std::string_view before) {
        std::size_t opening = CountOverlapping(before, escaperOpeningToken);
        if (sameEscapers) return opening % 2 == 0;
        return opening == CountOverlapping(before, escaperClosingToken);
    };
    std::string working(text);
    while (!working.empty()) {
        std::size_t candidate = working.find(splitToken);
        // For "a,(b,c),d" with "(" and ")", the comma after "b" has one open and no close before
        // it and is passed over, giving "a", "(b,c)" and "d". An escaper that stays open keeps the
        // rest in one piece.
        while (candidate != npos && !balanced(std::string_view(working).substr(0, candidate)))
            candidate = working.find(splitToken, candidate + 1);
        std::size_t length = candidate == npos ? working.size() : candidate;
        list.push_back(working.substr(0, length));
        // Trimming comes before the split token is taken off, so "a, b" gives "a" and " b". A
        // token at the very end adds no empty piece, while two in a row do.
        working = ReplaceFirst(DropPrefixAndTrim(working, length), splitToken, "");
    }
    return list;
}

std::vector<int> StringUtility::IndexesOf(std::string_view text, std::string_view target) {
    std::vector<int> list;
    std::size_t offset = 0;
    std::string_view rest = text;
    while (!rest.empty() && list.size() < kMaxIndexes) {
        std::size_t at = rest.find(target);
        if (at == npos) break;
        list.push_back(static_cast<int>(offset + at));
        // Moving on by one character also finds overlapping matches: "aa" in "aaa" gives 0 and 1.
        // `offset` turns positions in the shortened view back into positions in the text.
        rest.remove_prefix(at + 1);
        offset += at + 1;
    }
    return list;
}

std::string StringUtility::ReplaceTokens(std::string_view text, std::string_view oldOpenToken,
                                         std::string_view oldCloseToken, std::string_view newOpenToken,
                                         std::string_view newCloseToken) {
    auto contains = [](std::string_view hay, std::string_view needle) { return hay.find(needle) != npos; };
    std::string current(text);
    // The loops below run until the old token is gone, which would never happen if its replacement
    // contained it or if it were empty.
    if (oldOpenToken.empty() || oldCloseToken.empty() || contains(newOpenToken, oldOpenToken) ||
        contains(newCloseToken, oldCloseToken))
        return current;
    auto complain = [&](std::string_view token) {
        engine::Debug::Log("Expecting another: " + std::string(token) + " in this text: " + std::string(text));
    };
    if (oldOpenToken == oldCloseToken) {
        // An equal new pair could bring the old token back once the two alternate; bail out then too.
        if (contains(newCloseToken, oldOpenToken) || contains(newOpenToken, oldCloseToken)) return current;
        int replaced = 0;
        while (contains(current, oldOpenToken)) {
            // With one token for both ends, even turns open and odd turns close: "*a* *b*" becomes
            // "<a> <b>". An odd total leaves the last one replaced as an open token and is logged.
            current = ReplaceFirst(current, oldOpenToken, replaced % 2 == 0 ? newOpenToken : newCloseToken);
            ++replaced;
        }
        if (replaced % 2 != 0) complain(oldOpenToken);
        return current;
    }
    // Each round replaces the first open and then the first close token in the whole text. When
    // the close is missing, its open token has already been changed. Close tokens left over once
    // the opens run out stay as they are.
    for (;;) {
        if (!contains(current, oldOpenToken)) break;
        current = ReplaceFirst(current, oldOpenToken, newOpenToken);
        if (!contains(current, oldCloseToken)) {
            complain(oldCloseToken);
            break;
        }
        current = ReplaceFirst(current, oldCloseToken, newCloseToken);
    }
    return current;
}

void StringUtility::ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    if (key.empty()) return;
    // The search resumes after the inserted value, so a value containing the key is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(key); at != npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// Two upper-case digits per byte, joined by hyphens: "Hi" gives "48-69", which GetString reads
// back.
std::string StringUtility::GetHex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (i > 0) out += '-';
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

std::string StringUtility::GetString(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string digits;
    for (char c : hex)
        if (c != '-') digits += c;
    std::string out;
    // Takes digits in pairs and ignores a single one left at the end: "48-6" gives "H".
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        int hi = digit(digits[i]), lo = digit(digits[i + 1]);
        // The first pair with a non-hexadecimal character ends the reading, and the bytes read so
        // far are returned.
        if (hi < 0 || lo < 0) break;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

}  // namespace corvash
