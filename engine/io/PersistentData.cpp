/*
 * Resolves the data folder lazily and keeps the choice in one mutex-guarded state shared by the
 * whole process. SetPath only records a folder; path and AssignPath fill in the default if none is
 * set and create the folder on demand.
 */
#include "engine/io/PersistentData.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/io/Files.h"

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path chosen;
    bool created = false;
};

State& GetState() {
    static State state;
    return state;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

}  // namespace

void PersistentData::SetPath(std::filesystem::path folder) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.chosen = std::move(folder);
    // The new folder has not been created yet, so the next path() or AssignPath() has to try.
    state.created = false;
}

std::filesystem::path PersistentData::path() {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // The default is kept once resolved, so later changes to the environment have no effect until
    // SetPath is given an empty path.
    if (state.chosen.empty()) state.chosen = DefaultPath();
    // Retried on the next call when it fails, e.g. after the user fixes the permissions.
    if (!state.created) state.created = Files::CreateDirectories(state.chosen);
    return state.chosen;
}

void PersistentData::AssignPath(std::string& out) {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.chosen.empty()) state.chosen = DefaultPath();
    if (!state.created) state.created = Files::CreateDirectories(state.chosen);
    out.assign(state.chosen.native());
}

std::filesystem::path PersistentData::DefaultPath() {
    // An unset or empty variable gives an empty path, which is not absolute, so it falls through
    // to HOME.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "zarvex";
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "zarvex";
    std::error_code ec;
    auto temp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path("/tmp") : temp) / "zarvex";
}

}  // namespace engine
