#include "game/save/SaveManager.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentData.h"
#include "engine/runtime/Task.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"
#include "game/services/DebugLogSettings.h"

namespace game {

ZX_REGISTER(SaveManager, ZX_NO_BASES, isAutoSaveOnDestroy);

namespace {

constexpr std::string_view kSuccess = "#51ff47";
constexpr std::string_view kFailure = "#ff5151";
constexpr std::string_view kReplaced = "#ff8080";

std::string Line(std::string_view colour, std::string_view title, std::string_view message) {
    return fmt::format("SaveManager: <color={}>{}</color> {}", colour, title, message);
}

struct ReadResult {
    std::optional<std::string> text;
    std::string error;
};

}  // namespace

SaveManager::SaveManager() : saveData(std::make_unique<game::SaveData>()) {}

SaveManager::SaveManager(const SaveManager& other)
    : engine::Behaviour(other),
      isAutoSaveOnDestroy(other.isAutoSaveOnDestroy),
      saveData(std::make_unique<game::SaveData>()) {}

SaveManager::~SaveManager() = default;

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
    const std::string path = FILE_PATH();
    if (!engine::Files::Exists(path)) {
        saveData = std::make_unique<game::SaveData>();
        saveDataModel = SaveDataModel_v3();
        DebugLog(kSuccess, "New Save from", path);
        loaded = true;
        co_return;
    }
    auto task = engine::Task<ReadResult>::Run([path] {
        ReadResult result;
        result.text = engine::Files::ReadAllText(path, &result.error);
        return result;
    });
    ReadResult& result = co_await task;
    FinishLoad(result.text.value_or(std::string()), !result.text.has_value(), result.error);
    loaded = true;
}

void SaveManager::FinishLoad(const std::string& text, bool readFailed, const std::string& /*readError*/) {
    if (readFailed) {
        ReplaceUnusableFile(0);
        return;
    }
    // Filled aside, so that a failure half-way leaves nothing of the file in the game's tree.
    auto tree = std::make_unique<game::SaveData>();
    SaveDataModel_v3 model;
    int version = 0;
    try {
        SaveJSONUtility::ReadSave(text, *tree, model, version);
    } catch (const std::exception&) {
        ReplaceUnusableFile(version);
        return;
    }
    saveData = std::move(tree);
    saveDataModel = std::move(model);
    const std::string path = FILE_PATH();
    if (version == 1)
        DebugLog(kSuccess, "Loaded v1, then migrated to v3", path);
    else if (version == 2)
        DebugLog(kSuccess, "Loaded v2, then migrated to v3", path);
    else
        DebugLog(kSuccess, "Loaded v3 from", path);
}

bool SaveManager::TryBackup(std::string& backupPath) {
    // The one place that reads the device clock directly rather than the game clock.
    backupPath = BackupPath(engine::DeviceClock::Now());
    return SaveJSONUtility::CopyFile(FILE_PATH(), backupPath, [this](const std::exception& e) { OnFailedSave(e); });
}

void SaveManager::ReplaceUnusableFile(int version) {
    saveData = std::make_unique<game::SaveData>();
    saveDataModel = SaveDataModel_v3();
    std::string backupPath;
    backupPending = !TryBackup(backupPath);
    DebugLogError(kReplaced,
                  fmt::format("Unknown save version {} \u2014 Created new save - Backup broken save file at", version),
                  backupPath);
}

void SaveManager::Save() {
    const std::string path = FILE_PATH();
    // Before the load has finished the tree is not the player's, and writing it would replace
    // the file that is still being read.
    if (!loaded) {
        DebugLogError(kFailure, "Failed to save", "the save file has not been loaded yet: " + path);
        return;
    }
    if (backupPending) {
        std::string backupPath;
        if (!TryBackup(backupPath)) {
            DebugLogError(kFailure, "Failed to save",
                          "the unusable save file has no backup yet, so it is kept and this save is skipped: " + path);
            return;
        }
        backupPending = false;
        DebugLog(kSuccess, "Backup broken save file at", backupPath);
    }
    SaveDataModel_v3_Converter::ConvertTo(*saveData, saveDataModel);
    const std::string json = SaveJSONUtility::ToJson(saveDataModel);
    if (json.empty()) {
        DebugLogError(kFailure, "SaveData json is null", path);
        return;
    }
    if (SaveJSONUtility::TrySaveJSONToFile(json, path, [this](const std::exception& e) { OnFailedSave(e); }))
        DebugLog(kSuccess, "Saved to", path);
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
