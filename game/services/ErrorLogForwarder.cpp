/*
 * Decides which logged errors are reported and prepares their text. OnLog remembers each error or
 * exception in a bounded list, asks ShouldSend whether it repeats a recent one, and returns the
 * trimmed and scrubbed parameters, or nothing. RecentErrorsText turns the remembered list into one
 * readable text. The caller supplies the current time and does the sending.
 */
#include "game/services/ErrorLogForwarder.h"

#include <functional>
#include <regex>

#include "game/services/OutgoingText.h"

namespace game {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Returns views into text, so the text must outlive them. There is always at least one line, even
// for empty input. With carriageReturnsToo, "a\r\nb" gives three lines, the middle one empty.
std::vector<std::string_view> SplitLines(std::string_view text, bool carriageReturnsToo) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (carriageReturnsToo && text[i] == '\r')) {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    lines.push_back(text.substr(start));
    return lines;
}

std::string_view TrimSpace(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Counts characters as code points, so a cut never splits one.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string FirstCodePoints(std::string_view s, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting and cutting happen
        // only at the first byte of one.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == count) return std::string(s.substr(0, i));
            ++n;
        }
    }
    return std::string(s);
}

std::int32_t Fingerprint(std::string_view condition, std::string_view stackTrace) {
    const std::size_t max = ErrorLogForwarder::DEDUPE_FINGERPRINT_CHARS_MAX;
    const auto h1 = static_cast<std::uint32_t>(std::hash<std::string_view>{}(condition.substr(0, max)));
    const auto h2 = static_cast<std::uint32_t>(std::hash<std::string_view>{}(stackTrace.substr(0, max)));
    // Multiplying one hash makes the order matter, so swapping the two texts normally gives
    // another key. Unsigned arithmetic lets the product wrap. Texts that differ only beyond the
    // compared prefix share a key.
    return static_cast<std::int32_t>((h1 * 397u) ^ h2);
}

}  // namespace

const char* ErrorLogForwarder::TypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return "Error";
        case engine::LogType::Assert: return "Assert";
        case engine::LogType::Warning: return "Warning";
        case engine::LogType::Log: return "Log";
        case engine::LogType::Exception: return "Exception";
    }
    return "Error";
}

// Limits lines first and characters second, so the note about dropped lines counts toward
// maxChars. Five lines with maxLines 3 keep three and add "[+2 more lines]" after an ellipsis.
std::string ErrorLogForwarder::Clamp(std::string_view text, int maxLines, int maxChars) {
    if (text.empty()) return {};
    const auto lines = SplitLines(text, true);
    const std::size_t keep = std::min(lines.size(), static_cast<std::size_t>(maxLines));
    std::string out;
    for (std::size_t i = 0; i < keep; ++i) {
        if (i) out += '\n';
        out.append(lines[i]);
    }
    if (keep < lines.size()) {
        out += '\n';
        out.append(kEllipsis);
        out += " [+" + std::to_string(lines.size() - keep) + " more lines]";
    }
    if (CodePoints(out) > static_cast<std::size_t>(maxChars)) {
        // Leaves room for the ellipsis: with maxChars 10, nine characters are kept and the result
        // has exactly ten.
        out = FirstCodePoints(out, static_cast<std::size_t>(maxChars - 1));
        out.append(kEllipsis);
    }
    return out;
}

std::string ErrorLogForwarder::SanitizeStackTrace(std::string_view stackTrace) {
    if (stackTrace.empty()) return {};
    // Matches locations that name only a hex id, so "Foo () (at <00ab>:0)" becomes "Foo ()", while
    // a location with a real file path stays. Being static, the pattern is compiled once.
    static const std::regex s_UnknownFileLocationInStack(R"(\s*\(at\s*<(?:0x)?[0-9a-fA-F]+>:\d+\))");
    const std::string stripped = std::regex_replace(std::string(stackTrace), s_UnknownFileLocationInStack, "");
    std::string out;
    for (std::string_view line : SplitLines(stripped, false)) {
        line = TrimSpace(line);
        if (line.empty()) continue;
        out.append(line);
        out += '\n';
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ' || out.back() == '\t' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// Returns 0 to hold an error back, or else the number of occurrences since the last send, this one
// included. One error, two repeats within the interval and one after it give 1, 0, 0 and 3.
int ErrorLogForwarder::ShouldSend(std::string_view condition, std::string_view stackTrace, float now) {
    const std::int32_t key = Fingerprint(condition, stackTrace);
    LogDedupeState state;
    if (auto it = logEventDedupeState.find(key); it != logEventDedupeState.end()) {
        state = it->second;
        ++state.batchCount;
        if (state.lastSentTime > 0 && now - state.lastSentTime < DEDUPE_INTERVAL_SECONDS) {
            it->second = state;
            return 0;
        }
    } else {
        state = {0, 1};
    }
    // Bounds the table by forgetting everything, including the pending counts of other errors.
    // This error's count survives because state is a copy, and the iterator is not used
    // afterwards.
    if (logEventDedupeState.size() >= DEDUPE_ENTRIES_MAX) logEventDedupeState.clear();
    const int count = state.batchCount;
    logEventDedupeState[key] = {now, 0};
    return count;
}

std::optional<ErrorLogForwarder::Parameters> ErrorLogForwarder::OnLog(std::string_view condition,
                                                                     std::string_view stackTrace,
                                                                     engine::LogType type, float now) {
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return std::nullopt;
    // Stored before the repeat check, so errors that are held back still appear in
    // RecentErrorsText.
    recentErrorLogs.push_back({std::string(condition), std::string(stackTrace), type});
    while (recentErrorLogs.size() > RECENT_ERROR_LOG_MAX_COUNT) recentErrorLogs.pop_front();
    const int count = ShouldSend(condition, stackTrace, now);
    if (count == 0) return std::nullopt;
    return Parameters{
        {"condition", ScrubOutgoingText(Clamp(condition, CONDITION_LINES_MAX, CONDITION_CHARS_MAX))},
        {"stackTrace", ScrubOutgoingText(Clamp(SanitizeStackTrace(stackTrace), STACK_LINES_MAX, STACK_CHARS_MAX))},
        {"type", TypeName(type)},
        {"count", std::to_string(count)},
    };
}

// Lists the oldest error first and adds at most two stack lines to each, numbered from 1.
std::string ErrorLogForwarder::RecentErrorsText() const {
    std::string out;
    int number = 0;
    for (const ErrorLogEntry& e : recentErrorLogs) {
        // Each entry is scrubbed alone: a secret in one error must not hide the ones after it.
        out += "[" + std::to_string(++number) + "] " + TypeName(e.type) + ": " + ScrubOutgoingText(e.condition) + "\n";
        const std::string stack = ScrubOutgoingText(SanitizeStackTrace(e.stackTrace));
        const auto lines = SplitLines(stack, false);
        for (std::size_t i = 0; i < lines.size() && i < 2; ++i) {
            out.append(lines[i]);
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

}  // namespace game
