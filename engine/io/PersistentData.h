#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The application's writable data folder (saves, the key-value store, the widget file).
class PersistentData {
public:
    // Replaces the folder for the rest of the process (a test's temporary folder, for instance).
    // An empty path goes back to the default.
    static void SetPath(std::filesystem::path folder);

    // The folder, created (with its parents) the first time it is asked for. When it cannot be
    // created the path is still returned, and writes into it fail with their own error.
    static std::filesystem::path path();
    // path() as text into `out`, reusing its buffer.
    static void AssignPath(std::string& out);

    // $XDG_DATA_HOME/zarvex, else $HOME/.local/share/zarvex, else <temp folder>/zarvex. A relative
    // XDG_DATA_HOME is ignored, as the XDG base-directory rules require.
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
