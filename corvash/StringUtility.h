#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvash {

// Cutting, splitting and token replacement on UTF-8 texts. Searches compare code units; the
// tokens the game passes are plain punctuation. Problems in a text are logged (plain engine log
// entries) and the operation returns what it has so far; nothing here throws.
class StringUtility {
public:
    enum class SeparateByTokenMode { ExcludeToken = 0, IncludeTokenInItem1 = 1, IncludeTokenInItem2 = 2 };

    // The trimmed text between the first `openToken` and the next `closeToken` (searched from one
    // past the open token's start); "" when either is missing. An empty result gives
    // `defaultValue` when that is not empty.
    static std::string Extract(std::string_view text, std::string_view openToken, std::string_view closeToken,
                               std::string_view defaultValue = {}, bool suppressWarning = false);
    // As Extract, from the last open token.
    static std::string ExtractLast(std::string_view text, std::string_view openToken, std::string_view closeToken,
                                   std::string_view defaultValue = {}, bool suppressWarning = false);
    static std::vector<std::string> ExtractAll(std::string_view text, std::string_view openToken,
                                               std::string_view closeToken, std::string_view defaultValue = {},
                                               bool suppressWarning = false);
    // Removes up to `count` open-to-close spans (a negative count removes all), trimming after each.
    static std::string RemoveByTokens(std::string_view text, std::string_view openToken, std::string_view closeToken,
                                      int count);

    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
    static std::string ReplaceFirst(std::string_view text, const std::vector<std::string>& search,
                                    std::string_view replace);

    // Pieces that each begin with `splitToken`, trimmed; text before the first token is no piece.
    static std::vector<std::string> SplitAfterToken(std::string_view text, std::string_view splitToken,
                                                    bool suppressWarning = false, bool caseSensitive = true);
    // As above, but a split point does not count when the stretch between it and the next
    // `validatorToken` holds one of `escaperTokens`.
    static std::vector<std::string> SplitAfterToken(std::string_view text, std::string_view splitToken,
                                                    std::string_view validatorToken,
                                                    const std::vector<std::string>& escaperTokens,
                                                    bool suppressWarning = false);
    // Pieces that each end with `splitToken`, trimmed.
    static std::vector<std::string> SplitBeforeToken(std::string_view text, std::string_view splitToken,
                                                     bool suppressWarning = false, bool caseSensitive = true);
    // A pair of empty texts when the token is missing from `startIndex` on.
    static std::pair<std::string, std::string> SplitHalf(std::string_view text, std::string_view splitToken,
                                                         int startIndex, SeparateByTokenMode mode);
    // Fields separated by `splitToken` outside escaper pairs; the escapers stay in the pieces.
    // Empty for an empty text (a non-empty text always gives at least one piece).
    static std::vector<std::string> SplitEsc(std::string_view text, std::string_view splitToken,
                                             std::string_view escaperOpeningToken,
                                             std::string_view escaperClosingToken);

    // Start positions of `target`, overlapping ones included, at most 251 of them.
    static std::vector<int> IndexesOf(std::string_view text, std::string_view target);

    // A new token must not contain the old token it replaces; such a call, or one with an empty
    // old token, returns the text unchanged (it could never finish).
    static std::string ReplaceTokens(std::string_view text, std::string_view oldOpenToken,
                                     std::string_view oldCloseToken, std::string_view newOpenToken,
                                     std::string_view newCloseToken);

    // Every key replaced by its value, key by key in the map's order: a value inserted by an
    // earlier key can be changed by a later one. `Map` is any range of (key, value) pairs.
    template <class Map>
    static std::string Replace(std::string_view text, const Map& replacements) {
        std::string result(text);
        for (const auto& [key, value] : replacements) ReplaceAll(result, key, value);
        return result;
    }

    // "48-69" for "Hi".
    static std::string GetHex(std::string_view text);
    // Ignores every "-" and a trailing single digit; stops at the first pair that is not hexadecimal.
    static std::string GetString(std::string_view hex);

    static std::string Trim(std::string_view text);

private:
    static void ReplaceAll(std::string& text, std::string_view key, std::string_view value);
    static std::string ExtractAt(std::string_view text, std::size_t open, std::string_view openToken,
                                 std::string_view closeToken, std::string_view defaultValue, bool suppressWarning);
};

}  // namespace corvash
