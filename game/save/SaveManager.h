#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/io/Files.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/FileReplaceWorker.h"
#include "engine/runtime/Routine.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveJSONUtility.h"

namespace game {

// The save store on the host's scene object: reads the save file into the tree once at start-up
// and writes the tree back at every save.
//
// An unusable file (unsupported version, too large, not valid for its model, or failing
// validation) is copied to a backup and the game starts from a fresh tree; a file unchanged
// since its last backup is not copied again. Until a backup exists, no save replaces the
// unusable file: each save first retries the backup and skips the write while it keeps failing.
// A file that cannot be read (an I/O error) is not unusable: the read is tried again over the
// next frames, and when it keeps failing the game starts fresh while the file is protected in
// the same way. Something at the path that is not a regular file is never read.
class SaveManager : public engine::Behaviour {
public:
    // Reads the save file on a worker thread; tests put failing readers in.
    using FileReader = std::function<engine::Files::ReadStatus(const std::string& path, std::size_t maxBytes,
                                                               std::string& text, std::string& error)>;
    static constexpr std::size_t kMaxFileBytes = SaveJSONUtility::kMaxFileBytes;
    // Tries of a read that fails with an I/O error; the n-th retry waits n frames.
    static constexpr int kReadAttempts = 10;

    // Authored: the host saves when its scene object is destroyed.
    bool isAutoSaveOnDestroy = false;

    SaveManager();
    // A copy is a new store: the authored field and a fresh tree.
    SaveManager(const SaveManager& other);
    SaveManager& operator=(const SaveManager&) = delete;
    // Waits for the saves in flight (a reload or quit destroys the store).
    ~SaveManager() override;

    // One tree for the store's life: Load fills it in place.
    game::SaveData& SaveData() { return *saveData; }
    const game::SaveData& SaveData() const { return *saveData; }
    bool IsAutoSaveWhenDestroy() const { return isAutoSaveOnDestroy; }
    void set_IsAutoSaveWhenDestroy(bool value) { isAutoSaveOnDestroy = value; }

    // Starts the load on this behaviour; the file is read on a worker and everything else runs on
    // the main thread. The routine ends (the handle stops running) when the tree is ready, and it
    // never fails. Await it with engine::WaitRoutine.
    engine::RoutineHandle Load();
    // True once the load has finished.
    bool IsLoaded() const { return loaded; }
    // Writes the tree into a temporary file beside the save file; a worker then syncs it and
    // renames it over the save file (engine::FileReplaceWorker), so the frame does not wait for
    // the disk. A failure to write comes back as an error line at once, a failure of the worker
    // at the next save or wait.
    void Save();
    // Save, and `onDurable` on the main thread once the file holds this save (true) or it cannot
    // (false), for a caller that must know; not called when the store is destroyed first.
    void Save(std::function<void(bool durable)> onDurable);
    // Blocks until every save handed to the worker is on disk or has failed, and writes the error
    // lines of the failures. For pause, focus loss, reload and quit; true unless it timed out.
    static bool WaitForSaves();
    static void DeleteSaveData();
    void set_FileReader(FileReader reader) { fileReader = std::move(reader); }
    void OnFailedSave(const std::exception& exception);

    // A pause waits for the saves in flight: the game may not come back.
    void OnApplicationPause(bool paused) override;

    // "SaveManager: <color=COLOUR>TITLE</color> MESSAGE"; information lines only while
    // DebugLogSettings::IsDebugSave is on, error lines always.
    static void DebugLog(std::string_view colour, std::string_view title, std::string_view message);
    static void DebugLogError(std::string_view colour, std::string_view title, std::string_view message);

    // The folder followed by "/vt_zx_sd.dat".
    static std::string FILE_PATH();
    // "{folder}/vt_zx_sd_corr.{yyyyMMddHHmmss}.dat" at `localNow`; when that name is taken, a
    // counter goes before ".dat" ("...HHmmss-1.dat") so that no backup replaces another.
    static std::string BackupPath(const engine::DateTime& localNow);

private:
    engine::Routine LoadRoutine();
    void FinishLoad(const std::string& text, bool readFailed, const std::string& readError);
    // `reason` says why the file cannot be used; `copyable` is false for what is not a regular file.
    void ReplaceUnusableFile(int version, std::string_view reason, bool copyable = true);
    void KeepUnreadableFile(std::string_view error);
    // A backup of the save file as it is now: an identical earlier one (`existing`) or a new copy.
    bool TryBackup(std::string& backupPath, bool& existing);
    // 0 when nothing was handed to the worker.
    engine::FileReplaceWorker::Ticket WriteSave();
    engine::Routine AwaitDurable(engine::FileReplaceWorker::Ticket ticket, std::function<void(bool)> onDurable);
    static void ReportWorkerFailures();

    std::unique_ptr<game::SaveData> saveData;
    SaveDataModel_v3 saveDataModel;
    bool loaded = false;
    // The unusable save file still lacks its backup.
    bool backupPending = false;
    // The save file could not be read; no save replaces it until a read succeeds.
    bool readPending = false;
    FileReader fileReader;
    // Reused by every save, so that a save allocates nothing once they have grown.
    std::string json;
    SaveJSONUtility::TextCache textCache;
    std::string filePath;
    engine::Files::StagedReplace staged;
};

}  // namespace game
