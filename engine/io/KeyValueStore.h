#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The process-wide store of small settings (volumes, flags, ids), kept as "prefs.json" in the
// persistent data folder. The file is read on first access and again whenever
// PersistentData::path() has changed since, so pointing PersistentData at another folder points
// the store there too. Every change is written through at once, atomically.
//
// Each key holds one value of one kind. A getter returns its default when the key is missing or
// holds another kind, with one widening: GetFloat also reads an integer. An unreadable or malformed
// file reads as an empty store, and is replaced at the next change.
//
// The setters and DeleteKey return whether the change reached the disk; the change stays in memory
// either way.
class KeyValueStore {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetInt(std::string_view key, int value);

    // NaN and the infinities cannot be stored in the file; SetFloat refuses them, leaving the key
    // as it was, and returns false.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);

    // Writes the whole store again (the setters already do; this is for callers that want to be sure).
    static bool Save();

    // Drops what is in memory and reads the file again.
    static void Reload();

    // Where the store lives now: prefs.json in PersistentData::path().
    static std::filesystem::path FilePath();
};

}  // namespace engine
