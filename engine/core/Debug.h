#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    LogType type;
    std::string text;
};

// The engine log. Every message goes to the log hook (text, stack text, type) and to the
// console sink when its level passes the threshold.
class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view what);
    static void Write(LogType type, std::string_view text, std::string_view stack = {});

    // Runs an engine call into game code (a lifecycle call, a contact, a module step): an
    // exception ends that call only and is logged, so one faulty behaviour cannot stop the frame.
    template <class F>
    static void Contain(F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogException(e);
        } catch (...) {
            LogException(std::string_view("unknown exception"));
        }
    }

    // Hook for the analytics bridge and the developer panel.
    static Delegate<void(const std::string& text, const std::string& stack, LogType type)>& logMessageReceived();

    // Console sink: messages at or above this severity are printed (Error is most severe).
    enum class Level { Silent, Error, Warning, Info };
    static void SetConsoleLevel(Level level);
    static Level consoleLevel();

    // Capture for tests: everything logged while a capture is active is kept in memory.
    static void StartCapture();
    static std::vector<LogEntry> StopCapture();
    static const std::vector<LogEntry>& captured();
    static bool Contains(std::string_view fragment);
};

}  // namespace engine
