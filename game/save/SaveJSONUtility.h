#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v3.h"

namespace game {

// Reads only "version" of a whole document; a missing field reads as 0.
struct SaveDataJsonVersionProbe {
    int version = 0;
};

// The result of file work done on a worker thread, with the log lines that work wrote. The log
// is not for worker threads, so the lines are written where the result is first taken, on the
// main thread: await it in a routine, or take Result() once it has completed.
template <class T>
class LoggedTask {
public:
    struct Done {
        T value{};
        std::vector<engine::LogEntry> lines;
    };

    LoggedTask() = default;
    explicit LoggedTask(engine::Task<Done> task) : task_(std::move(task)) {}

    bool IsCompleted() const { return task_.IsCompleted(); }
    T& Result() {
        Done& done = task_.Result();
        WriteLines(done.lines);
        return done.value;
    }
    auto operator co_await() {
        struct Awaiter {
            LoggedTask task;
            decltype(std::declval<engine::Task<Done>&>().operator co_await()) inner;
            bool await_ready() { return inner.await_ready(); }
            void await_suspend(std::coroutine_handle<engine::Routine::promise_type> h) { inner.await_suspend(h); }
            T& await_resume() {
                inner.await_resume();
                return task.Result();
            }
        };
        return Awaiter{*this, task_.operator co_await()};
    }

private:
    // Writes the lines to the log once and empties the list.
    static void WriteLines(std::vector<engine::LogEntry>& lines);
    engine::Task<Done> task_;
};

// File and JSON operations of the save store. The models are written compactly with their keys in
// declared order, enumerations as numbers and floats as the shortest text that reads back as the
// same single-precision value, so a document is reproduced byte for byte by a read and a write.
class SaveJSONUtility {
public:
    using FailureCallback = std::function<void(const std::exception&)>;

    // A save is a few hundred KiB; a file this large is not one of ours and is never read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;

    // 0 for an empty text, a text that is not a JSON object (after a warning line) or one without
    // "version". A version beyond the range of int saturates, so it still reads as unsupported.
    static int GetVersionFromJson(std::string_view json);

    // Any model above or the probe. Keys the model does not declare are ignored, a key it lacks
    // keeps the new model's value; a value of the wrong type throws SaveFormatError.
    template <class Model>
    static Model FromJson(std::string_view json);
    template <class Model>
    static std::string ToJson(const Model& model);
    // The same text into `out` (replaced), reusing its buffer.
    template <class Model>
    static void ToJson(const Model& model, std::string& out);

    // The text of each part of a save (each entry of the root, each map group) as the last
    // ToJson with this cache wrote it, with a compact image of the values it was written from
    // (every value's bits, every text's and list's length). A part whose values give the same
    // image again is copied instead of written, since its text can only be the same. Allocates
    // nothing once the parts have grown to the sizes used.
    class TextCache {
    public:
        TextCache();
        ~TextCache();
        TextCache(const TextCache&) = delete;
        TextCache& operator=(const TextCache&) = delete;

        // Defined where the text is written.
        struct Parts;

    private:
        friend class SaveJSONUtility;
        std::unique_ptr<Parts> parts_;
    };
    // The same text as ToJson(model, out), writing again only the parts that changed since the
    // last call with `cache`.
    static void ToJson(const SaveDataModel_v3& model, std::string& out, TextCache& cache);

    // The load path without the file: probes the version (0 counts as 1), reads the document as
    // that version's model and converts it into `saveData` (a new tree) and `saveDataModel`.
    // `version` is set as soon as it is known; throws SaveFormatError for an unsupported version
    // or a document that cannot be read or converted.
    static void ReadSave(std::string_view json, SaveData& saveData, SaveDataModel_v3& saveDataModel, int& version);
    // ReadSave through a whole parsed document: the same results for every text, only slower.
    // ReadSave takes this way for a text its streaming read does not take (an older version, a
    // broken or unusual document); checks of the streaming read compare the two.
    static void ReadSaveThroughDocument(std::string_view json, SaveData& saveData, SaveDataModel_v3& saveDataModel,
                                        int& version);

    // Replaces the file atomically (temporary file, sync, rename, folder sync), creating its
    // folder first. False for an empty text or a failed write, which goes to `onFailed`.
    static bool TrySaveJSONToFile(std::string_view json, const std::filesystem::path& filePath,
                                  const FailureCallback& onFailed);

    // TrySaveJSONToFile's checks, then the write on a worker thread. A failed write goes to
    // `onFailed` on the main thread in a later frame; without a running game (no main thread to
    // go back to) it is logged with "[TrySaveJSONToFileAsync] Failed: MainContext is null: ".
    // False only for an empty text.
    static bool TrySaveJSONToFileAsync(std::string_view json, const std::filesystem::path& filePath,
                                       const FailureCallback& onFailed);

    // Serialises the model and writes it as TrySaveJSONToFile does.
    template <class Model>
    static bool TrySaveToFile(const Model& model, const std::filesystem::path& filePath,
                              const FailureCallback& onFailed);

    // Reads and deserialises a model on a worker thread: the model, or a new one when the file
    // is missing or cannot be read, which is logged as "SaveJSONUtility: Failed to load file: "
    // with the path, a line break and the reason.
    template <class Model>
    static LoggedTask<Model> LoadFromFile(const std::filesystem::path& filePath);

    // Copies the folder's files (replacing files of the same name) and then its sub-folders,
    // recursively, creating the destination folders. A sub-folder that is the destination or
    // lies inside it (compared without regard to case) is skipped with a warning, so a folder
    // can be copied into itself; links to folders are not followed. A file that cannot be copied
    // is logged and the rest is copied all the same. True when everything was copied.
    static bool CopyFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& destinationFolder);
    // CopyFolder on a worker thread.
    static LoggedTask<bool> CopyFolderAsync(const std::filesystem::path& sourceFolder,
                                              const std::filesystem::path& destinationFolder);

    // The first half of TrySaveJSONToFile: writes the text into a temporary file beside the file
    // (engine::Files::StageReplace), creating the folder when it is missing. The caller commits it.
    static bool TryStageJSONToFile(std::string_view json, const std::string& filePath,
                                   engine::Files::StagedReplace& staged, const FailureCallback& onFailed);

    // Copies the file and syncs the copy, never over an existing file; a failed copy leaves no
    // destination behind. True also when the source does not exist (nothing to copy); a failure
    // goes to `onFailed`.
    static bool CopyFile(const std::filesystem::path& sourceFilePath, const std::filesystem::path& destinationFilePath,
                         const FailureCallback& onFailed);
};

}  // namespace game
