#include "game/save/SaveManager.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentData.h"
#include "engine/runtime/FileReplaceWorker.h"
#include "engine/runtime/Task.h"
#include "game/framework/DebugLogSettings.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"

namespace game {

ZX_REGISTER(SaveManager, ZX_NO_BASES, isAutoSaveOnDestroy);

namespace {

constexpr std::string_view kSuccess = "#51ff47";
constexpr std::string_view kFailure = "#ff5151";
constexpr std::string_view kReplaced = "#ff8080";

// Into one buffer kept for the thread, by plain appends: a save logs a line every few seconds on
// the main thread.
std::string_view Line(std::string_view colour, std::string_view title, std::string_view message) {
    static thread_local std::string line;
    line.assign("SaveManager: <color=").append(colour).append(">").append(title).append("</color> ").append(message);
    return line;
}

struct ReadResult {
    engine::Files::ReadStatus status = engine::Files::ReadStatus::Failed;
    std::string text;
    std::string error;
};

constexpr std::string_view kBackupPrefix = "vt_zx_sd_corr.";

// A throwing read (out of memory) is a failed read like any other, never the end of the load.
engine::Files::ReadStatus ReadWith(const SaveManager::FileReader& reader, const std::string& path, std::string& text,
                                   std::string& error) {
    try {
        return reader ? reader(path, SaveManager::kMaxFileBytes, text, error)
                      : engine::Files::ReadRegularFile(path, SaveManager::kMaxFileBytes, text, &error);
    } catch (const std::exception& e) {
        error = fmt::format("cannot read {}: {}", path, e.what());
    } catch (...) {
        error = fmt::format("cannot read {}", path);
    }
    text.clear();
    return engine::Files::ReadStatus::Failed;
}

}  // namespace

SaveManager::SaveManager() : saveData(std::make_unique<game::SaveData>()) {}

SaveManager::SaveManager(const SaveManager& other)
    : engine::Behaviour(other),
      isAutoSaveOnDestroy(other.isAutoSaveOnDestroy),
      saveData(std::make_unique<game::SaveData>()) {}

SaveManager::~SaveManager() { WaitForSaves(); }

void SaveManager::DebugLog(std::string_view colour, std::string_view title, std::string_view message) {
    if (DebugLogSettings::IsDebugSave) engine::Debug::Log(Line(colour, title, message));
}

void SaveManager::DebugLogError(std::string_view colour, std::string_view title, std::string_view message) {
    engine::Debug::LogError(Line(colour, title, message));
}

std::string SaveManager::FILE_PATH() { return engine::PersistentData::path().string() + "/vt_zx_sd.dat"; }

std::string SaveManager::BackupPath(const engine::DateTime& localNow) {
    const std::string stem =
        engine::PersistentData::path().string() + "/vt_zx_sd_corr." + localNow.Format("yyyyMMddHHmmss");
    std::string candidate = stem + ".dat";
    for (int n = 1; engine::Files::Exists(candidate); ++n) candidate = fmt::format("{}-{}.dat", stem, n);
    return candidate;
}

engine::RoutineHandle SaveManager::Load() {
    loaded = false;
    return StartCoroutine(LoadRoutine());
}

engine::Routine SaveManager::LoadRoutine() {
    using Status = engine::Files::ReadStatus;
    const std::string path = FILE_PATH();
    readPending = false;
    backupPending = false;
    // What killed writes left behind; the save file itself is always whole.
    engine::Files::RemoveLeftoverTemporaries(path);
    ReadResult result;
    // Without a file and with no save on its way to it, the game starts fresh in this frame. A
    // save of another folder still in flight (the previous game of a test or tool, before this
    // one) does not matter here; waiting for it would start the game a frame or more later,
    // depending on the disk. Pending first: once no replace of the file is under way, whether it
    // exists cannot change before the next save of this thread.
    if (!engine::FileReplaceWorker::Pending(path) && !engine::Files::Exists(path))
        result.status = Status::Missing;
    else {
        for (int attempt = 1;; ++attempt) {
            auto task = engine::Task<ReadResult>::Run([path, reader = fileReader] {
                // The save a reload makes just before this load may still be on its way to the
                // file: reading before it lands would bring back the game as it was a save
                // earlier, or as a fresh one if it is the first.
                engine::FileReplaceWorker::WaitAll();
                ReadResult r;
                r.status = engine::Files::Exists(path) ? ReadWith(reader, path, r.text, r.error) : Status::Missing;
                return r;
            });
            result = std::move(co_await task);
            if (result.status != Status::Failed || attempt == kReadAttempts) break;
            for (int frame = 0; frame < attempt; ++frame) co_await engine::NextFrame{};
        }
    }
    switch (result.status) {
        case Status::Read:
            FinishLoad(result.text, false, result.error);
            break;
        case Status::Missing: {
            game::SaveData fresh;
            saveData->TakeContentOf(fresh);
            saveDataModel = SaveDataModel_v3();
            DebugLog(kSuccess, "New Save from", path);
            break;
        }
        case Status::NotRegular:
            ReplaceUnusableFile(0, result.error, false);
            break;
        case Status::TooLarge:
            ReplaceUnusableFile(0, result.error);
            break;
        case Status::Failed:
            KeepUnreadableFile(result.error);
            break;
    }
    loaded = true;
}

void SaveManager::FinishLoad(const std::string& text, bool readFailed, const std::string& readError) {
    if (readFailed) {
        KeepUnreadableFile(readError);
        return;
    }
    // Filled aside, so that a failure half-way leaves nothing of the file in the game's tree.
    auto tree = std::make_unique<game::SaveData>();
    SaveDataModel_v3 model;
    int version = 0;
    try {
        SaveJSONUtility::ReadSave(text, *tree, model, version);
    } catch (const std::exception& e) {
        ReplaceUnusableFile(version, e.what());
        return;
    }
    // Filled in place: whoever took the tree before the load finished holds the loaded one.
    saveData->TakeContentOf(*tree);
    saveDataModel = std::move(model);
    const std::string path = FILE_PATH();
    if (version == 1)
        DebugLog(kSuccess, "Loaded v1, then migrated to v3", path);
    else if (version == 2)
        DebugLog(kSuccess, "Loaded v2, then migrated to v3", path);
    else
        DebugLog(kSuccess, "Loaded v3 from", path);
}

bool SaveManager::TryBackup(std::string& backupPath, bool& existing) {
    const std::string path = FILE_PATH();
    // Each start with the same broken file would otherwise add one more copy of it.
    const auto folder = engine::PersistentData::path();
    for (const std::string& name : engine::Files::ListFiles(folder))
        if (name.starts_with(kBackupPrefix) && name.ends_with(".dat") &&
            engine::Files::SameContent(path, folder / name)) {
            backupPath = (folder / name).string();
            existing = true;
            return true;
        }
    existing = false;
    // The one place that reads the device clock directly rather than the game clock.
    backupPath = BackupPath(engine::DeviceClock::Now());
    return SaveJSONUtility::CopyFile(path, backupPath, [this](const std::exception& e) { OnFailedSave(e); });
}

void SaveManager::ReplaceUnusableFile(int version, std::string_view reason, bool copyable) {
    game::SaveData fresh;
    saveData->TakeContentOf(fresh);
    saveDataModel = SaveDataModel_v3();
    const std::string title = fmt::format("Unknown save version {} \u2014 Created new save", version);
    if (!copyable) {
        backupPending = false;
        DebugLogError(kReplaced, title,
                      fmt::format("({}); there is nothing to back up, and the next save replaces it", reason));
        return;
    }
    std::string backupPath;
    bool existing = false;
    backupPending = !TryBackup(backupPath, existing);
    if (backupPending) {
        DebugLogError(kReplaced, title,
                      fmt::format("({}); no backup could be written, so no save replaces the file until one is",
                                  reason));
        return;
    }
    DebugLogError(kReplaced, title + " - Backup broken save file at",
                  fmt::format("{} ({}{})", backupPath, reason, existing ? "; backed up before" : ""));
}

void SaveManager::KeepUnreadableFile(std::string_view error) {
    game::SaveData fresh;
    saveData->TakeContentOf(fresh);
    saveDataModel = SaveDataModel_v3();
    // Nothing says the file is broken; it stays as it is until a save can read it and copy it.
    readPending = true;
    DebugLogError(kFailure, "Failed to load",
                  fmt::format("{} ({}); the game starts fresh, and no save replaces the file until it can be copied",
                              FILE_PATH(), error));
}

void SaveManager::Save() { WriteSave(); }

void SaveManager::Save(std::function<void(bool durable)> onDurable) {
    const engine::FileReplaceWorker::Ticket ticket = WriteSave();
    if (ticket == 0) {
        if (onDurable) onDurable(false);
        return;
    }
    if (onDurable) StartCoroutine(AwaitDurable(ticket, std::move(onDurable)));
}

engine::Routine SaveManager::AwaitDurable(engine::FileReplaceWorker::Ticket ticket,
                                          std::function<void(bool)> onDurable) {
    using engine::FileReplaceWorker::Outcome;
    co_await engine::WaitUntil{[ticket] { return engine::FileReplaceWorker::Query(ticket) != Outcome::Pending; }};
    ReportWorkerFailures();
    onDurable(engine::FileReplaceWorker::Query(ticket) == Outcome::Durable);
}

engine::FileReplaceWorker::Ticket SaveManager::WriteSave() {
    ReportWorkerFailures();
    engine::PersistentData::AssignPath(filePath);
    filePath += "/vt_zx_sd.dat";
    const std::string& path = filePath;
    // Before the load has finished the tree is not the player's, and writing it would replace
    // the file that is still being read.
    if (!loaded) {
        DebugLogError(kFailure, "Failed to save", "the save file has not been loaded yet: " + path);
        return 0;
    }
    if (readPending) {
        std::string text, error;
        const auto status = ReadWith(fileReader, path, text, error);
        if (status == engine::Files::ReadStatus::Failed) {
            DebugLogError(kFailure, "Failed to save",
                          fmt::format("the save file still cannot be read ({}), so it is kept and this save is "
                                      "skipped: {}",
                                      error, path));
            return 0;
        }
        readPending = false;
        // Readable now: the player's file is copied aside before the fresh game replaces it.
        backupPending = status == engine::Files::ReadStatus::Read || status == engine::Files::ReadStatus::TooLarge;
    }
    if (backupPending) {
        // A replace of the unusable file may still be in flight from before it was found unusable;
        // the backup must copy what is on disk once that is done.
        engine::FileReplaceWorker::WaitAll();
        std::string backupPath;
        bool existing = false;
        if (!TryBackup(backupPath, existing)) {
            DebugLogError(kFailure, "Failed to save",
                          "the unusable save file has no backup yet, so it is kept and this save is skipped: " + path);
            return 0;
        }
        backupPending = false;
        DebugLog(kSuccess, "Backup broken save file at", backupPath);
    }
    SaveDataModel_v3_Converter::ConvertTo(*saveData, saveDataModel);
    SaveJSONUtility::ToJson(saveDataModel, json, textCache);
    if (json.empty()) {
        DebugLogError(kFailure, "SaveData json is null", path);
        return 0;
    }
    engine::FileReplaceWorker::TakePrepared(path, staged);
    if (!SaveJSONUtility::TryStageJSONToFile(json, path, staged, [this](const std::exception& e) { OnFailedSave(e); }))
        return 0;
    const engine::FileReplaceWorker::Ticket ticket = engine::FileReplaceWorker::Submit(staged);
    DebugLog(kSuccess, "Saved to", path);
    return ticket;
}

bool SaveManager::WaitForSaves() {
    const bool finished = engine::FileReplaceWorker::WaitAll();
    ReportWorkerFailures();
    return finished;
}

void SaveManager::ReportWorkerFailures() {
    std::string error;
    while (engine::FileReplaceWorker::TakeFailure(error)) DebugLogError(kFailure, "Failed to save", error);
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) WaitForSaves();
}

void SaveManager::DeleteSaveData() {
    const std::string path = FILE_PATH();
    if (engine::Files::Exists(path)) {
        engine::Files::Delete(path);
        DebugLog(kSuccess, "Deleted save data", path);
    } else {
        DebugLog(kFailure, "Save data not found", path);
    }
}

void SaveManager::OnFailedSave(const std::exception& exception) {
    DebugLogError(kFailure, "Failed to save", exception.what());
}

}  // namespace game
