/*
 * Sends a log line to up to three places: the capture list, stderr and the hook. The Log functions
 * all end in Write, and they share one static state with the settings. The console level filters
 * stderr only, so capture and hook also get the lines it holds back.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    Delegate<void(const std::string&, const std::string&, LogType)> hook;
    Debug::Level level = Debug::Level::Info;
    bool capturing = false;
    std::vector<LogEntry> capture;
    std::string text;
    std::string stack;
};

LogState& State() {
    static LogState s;
    return s;
}

// Levels are compared by their order: a line passes when the set level is at least the one its
// type needs.
bool Passes(Debug::Level level, LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return level >= Debug::Level::Error;
        case LogType::Warning: return level >= Debug::Level::Warning;
        case LogType::Log: return level >= Debug::Level::Info;
    }
    // Reached only by a value outside the enumerators named above, which is printed rather than
    // lost.
    return true;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Error: return "error: ";
        case LogType::Assert: return "assert: ";
        case LogType::Warning: return "warning: ";
        case LogType::Exception: return "exception: ";
        case LogType::Log: return "";
    }
    return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view text, std::string_view stack) {
    // A worker thread may write a line when there is no main thread to hand it to; lines never
    // interleave. Recursive: a hook may log.
    static std::recursive_mutex mutex;
    std::lock_guard lock(mutex);
    auto& s = State();
    if (s.capturing) s.capture.push_back({type, std::string(text)});
    if (Passes(s.level, type)) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
    }
    if (s.hook) {
        // Reused buffers: logging from a frame must not allocate once warmed up.
        s.text.assign(text);
        s.stack.assign(stack);
        s.hook(s.text, s.stack, type);
    }
}

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(std::string_view what) { Write(LogType::Exception, what); }

Delegate<void(const std::string&, const std::string&, LogType)>& Debug::logMessageReceived() { return State().hook; }

void Debug::SetConsoleLevel(Level level) { State().level = level; }
Debug::Level Debug::consoleLevel() { return State().level; }

void Debug::StartCapture() {
    State().capturing = true;
    // A second start without a stop drops what was captured so far.
    State().capture.clear();
}

std::vector<LogEntry> Debug::StopCapture() {
    State().capturing = false;
    // The lines move out to the caller, so Contains and captured() have to be asked before this
    // call, while the state still holds them.
    return std::move(State().capture);
}

const std::vector<LogEntry>& Debug::captured() { return State().capture; }

bool Debug::Contains(std::string_view fragment) {
    for (const auto& e : State().capture)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
