#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace game {

// The analytics bridge's handling of the game's own error lines: which are sent as "Log" events
// (one per distinct error per minute, with the count of what was held back), how their texts are
// cut, and the last ten errors kept for a support report. Everything that leaves the device is
// scrubbed of purchase secrets and tokens first.
class ErrorLogForwarder {
public:
    static constexpr int CONDITION_LINES_MAX = 4;
    static constexpr int CONDITION_CHARS_MAX = 2000;
    static constexpr int STACK_LINES_MAX = 6;
    static constexpr int STACK_CHARS_MAX = 8000;
    static constexpr std::size_t DEDUPE_FINGERPRINT_CHARS_MAX = 2048;
    static constexpr std::size_t DEDUPE_ENTRIES_MAX = 256;
    static constexpr float DEDUPE_INTERVAL_SECONDS = 60.0f;
    static constexpr std::size_t RECENT_ERROR_LOG_MAX_COUNT = 10;

    struct ErrorLogEntry {
        std::string condition;
        std::string stackTrace;
        engine::LogType type = engine::LogType::Error;
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // A logged line at game time `now` seconds: the parameters of the "Log" event to send, or
    // nothing (not an error, or a repeat within the interval).
    std::optional<Parameters> OnLog(std::string_view condition, std::string_view stackTrace, engine::LogType type,
                                    float now);

    // The "recentErrors" text of a support report, already scrubbed.
    std::string RecentErrorsText() const;
    std::size_t RecentErrorCount() const { return recentErrorLogs.size(); }

    static std::string Clamp(std::string_view text, int maxLines, int maxChars);
    static std::string SanitizeStackTrace(std::string_view stackTrace);
    static const char* TypeName(engine::LogType type);

private:
    struct LogDedupeState {
        float lastSentTime = 0;
        int batchCount = 0;
    };
    // 0 when the line is held back, else the count to report.
    int ShouldSend(std::string_view condition, std::string_view stackTrace, float now);

    std::deque<ErrorLogEntry> recentErrorLogs;
    std::unordered_map<std::int32_t, LogDedupeState> logEventDedupeState;
};

}  // namespace game
