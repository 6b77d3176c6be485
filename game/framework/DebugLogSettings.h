#pragma once

namespace game {

// Class-wide log switches; nothing in the game changes them, so they stay on unless a developer
// build or a test turns one off.
class DebugLogSettings {
public:
    static inline bool IsDebugMAX = true;
    static inline bool IsDebugByteBrew = true;
    static inline bool IsDebugTenjin = true;
    // Gates the save store's information lines; its error lines are written regardless.
    static inline bool IsDebugSave = true;
    static inline bool IsDebugTemp = true;
};

}  // namespace game
