#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File access for the engine and the game. Nothing here throws: failures come back as false or an
// empty optional, and a description goes to `error` when the caller passes one.
class Files {
public:
    // The whole file as bytes; a leading UTF-8 byte-order mark is dropped.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string* error = nullptr);

    // Creates or truncates the file. The folder must exist.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

    // Replaces the file so that a crash at any point leaves either the old or the new content in
    // place, never a mix: the text goes to a temporary file in the same folder, is synced, renamed
    // over the target, and the folder is synced. On a failure before the rename the temporary is
    // removed and the old file is untouched. A failure to sync the folder after the rename returns
    // false although the new content is already visible.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                   std::string* error = nullptr);

    // WriteAllTextAtomic in two halves, for a caller that leaves the slow half (the syncs and the
    // rename) to another thread. Staging writes the text into a new temporary file beside the
    // target and keeps it open; committing syncs it, renames it over the target and syncs the
    // folder, with WriteAllTextAtomic's guarantees. The buffers are reused, so staging into the
    // same object again allocates nothing once they are large enough.
    struct StagedReplace {
        int fd = -1;
        std::string temporary;
        std::string target;
        // `fd` is a temporary with no name in the target's folder (O_TMPFILE); committing links it
        // under a temporary name first. Nothing of it is left on disk when the process dies.
        bool unnamed = false;
        // `fd` is a temporary made ahead of time by PrepareReplace, with nothing written yet.
        bool prepared = false;
        // Zero bytes a prepared temporary holds from its start, so that staging writes into file
        // pages that are already there; committing cuts the file to the `length` staged.
        std::size_t reserved = 0;
        std::size_t length = 0;
        bool staged() const { return fd >= 0 && !prepared; }
    };
    // Staging into a prepared `staged` whose target is in the same folder writes into its
    // temporary rather than creating one. On a failure nothing is left behind and `staged` stays
    // empty.
    static bool StageReplace(std::string_view path, std::string_view text, StagedReplace& staged,
                             std::string* error = nullptr);
    // Creates the temporary for a later StageReplace of a file in `path`'s folder, so that the
    // thread that stages pays for the write alone, and fills it with `reserve` zero bytes, so
    // that the write of a text up to that size finds its pages made. Only where the file system
    // has temporaries with no name that can be linked afterwards; false (and `prepared` empty)
    // otherwise.
    static bool PrepareReplace(std::string_view path, StagedReplace& prepared, std::size_t reserve = 0);
    // Empties `staged` whatever the outcome; on a failure before the rename the temporary is gone.
    static bool CommitReplace(StagedReplace& staged, std::string* error = nullptr);
    // Closes and removes the temporary of a staged or prepared replace that will not be committed.
    static void AbandonReplace(StagedReplace& staged);

    // Copies a regular file. With overwrite false an existing target is an error.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite,
                     std::string* error = nullptr);

    // Removes a file or an empty folder. True when the path no longer exists afterwards, so deleting
    // something that is not there succeeds.
    static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);

    static bool Exists(const std::filesystem::path& path);

    // True when the folder exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path, std::string* error = nullptr);

    // Names (not paths) of the regular files directly inside `dir`, sorted bytewise; empty when the
    // folder cannot be read.
    static std::vector<std::string> ListFiles(const std::filesystem::path& dir);

    enum class ReadStatus {
        Read,        // `text` holds the whole file (a leading UTF-8 byte-order mark dropped)
        Missing,     // nothing at the path
        NotRegular,  // a folder, pipe, socket or device: never read, since it may block or never end
        TooLarge,    // more than `maxBytes`
        Failed,      // an I/O error; another try may succeed
    };
    // Reads a regular file of at most `maxBytes` bytes. Opening never blocks, so a pipe at the
    // path is reported rather than waited on.
    static ReadStatus ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                                      std::string* error = nullptr);

    // True when both are regular files with the same bytes; false also when either cannot be read.
    static bool SameContent(const std::filesystem::path& a, const std::filesystem::path& b);

    // Removes the temporaries that WriteAllTextAtomic left beside `path` when its process died
    // in the middle of a write. Temporaries of live processes (this one included) are kept, since
    // their writes may still be running. Returns how many were removed.
    static int RemoveLeftoverTemporaries(const std::filesystem::path& path);
};

}  // namespace engine
