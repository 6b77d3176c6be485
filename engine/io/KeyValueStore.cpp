/*
 * Serves typed settings from one in-memory JSON object that mirrors a file on disk. Apart from
 * FilePath, the public methods take the store's mutex and call Follow before touching the
 * document, so they work on the current folder's data. Changes go into memory first, then the
 * whole document is written out again. PersistentData's own lock is taken while this mutex is
 * held, so code under that lock must not call back into the store.
 */
#include "engine/io/KeyValueStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.json";

struct Store {
    std::mutex mutex;
    bool loaded = false;
    std::filesystem::path folder;
    // Must stay a JSON object: Set indexes it by string key, which nlohmann refuses with an
    // exception on arrays and scalars.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();

    // Call with the mutex held before every access.
    void Follow() {
        auto current = PersistentData::path();
        if (loaded && current == folder) return;
        folder = std::move(current);
        // Emptied before the read, so that values from the previous folder cannot end up in the
        // new folder's file when that one is missing or malformed.
        values = nlohmann::ordered_json::object();
        loaded = true;
        auto text = Files::ReadAllText(folder / kFileName);
        nlohmann::ordered_json parsed;
        // Valid JSON of another shape, such as [1,2], is dropped like a failed parse and leaves
        // the empty object in place.
        if (text && JsonParse(*text, parsed) && parsed.is_object()) values = std::move(parsed);
    }

    bool Write() { return Files::WriteAllTextAtomic(folder / kFileName, JsonDumpPretty(values)); }

    // The pointer leads into `values`, so use it only under the mutex and before the next change.
    // A key holding JSON null still gives a non-null pointer, and HasKey counts it as present.
    const nlohmann::ordered_json* Find(std::string_view key) const {
        auto it = values.find(std::string(key));
        return it == values.end() ? nullptr : &*it;
    }

    bool Set(std::string_view key, nlohmann::ordered_json value) {
        values[std::string(key)] = std::move(value);
        return Write();
    }
};

Store& GetStore() {
    static Store store;
    return store;
}

}  // namespace

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    auto* value = store.Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    return store.Set(key, std::string(value));
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    auto* value = store.Find(key);
    if (value == nullptr) return defaultValue;
    // The parser stores non-negative integers as unsigned, while SetInt stores a signed one, so
    // the same setting can arrive by either branch. The range is checked before narrowing:
    // 3000000000 exceeds 2147483647 and gives the default rather than a wrapped number.
    if (value->is_number_unsigned()) {
        auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                                       : defaultValue;
    }
    if (value->is_number_integer()) {
        auto number = value->get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                   ? static_cast<int>(number)
                   : defaultValue;
    }
    return defaultValue;
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    return store.Set(key, value);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    auto* value = store.Find(key);
    if (value == nullptr || !value->is_number()) return defaultValue;
    auto number = value->get<double>();
    // Doubles beyond the float range, such as 1e300, give the default.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : defaultValue;
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return false;
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    // Through double, which holds every float exactly, so the value reads back bit for bit.
    return store.Set(key, static_cast<double>(value));
}

bool KeyValueStore::HasKey(std::string_view key) {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    return store.Find(key) != nullptr;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    if (store.values.erase(std::string(key)) == 0) return true;
    return store.Write();
}

bool KeyValueStore::Save() {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.Follow();
    return store.Write();
}

void KeyValueStore::Reload() {
    auto& store = GetStore();
    std::lock_guard lock(store.mutex);
    // Without this, Follow would return early because the folder has not changed.
    store.loaded = false;
    store.Follow();
}

std::filesystem::path KeyValueStore::FilePath() { return PersistentData::path() / kFileName; }

}  // namespace engine
