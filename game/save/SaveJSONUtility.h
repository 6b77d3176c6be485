#pragma once
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v3.h"

namespace game {

// Reads only "version" of a whole document; a missing field reads as 0.
struct SaveDataJsonVersionProbe {
    int version = 0;
};

// File and JSON operations of the save store. The models are written compactly with their keys in
// declared order, enumerations as numbers and floats as the shortest text that reads back as the
// same single-precision value, so a document is reproduced byte for byte by a read and a write.
class SaveJSONUtility {
public:
    using FailureCallback = std::function<void(const std::exception&)>;

    // 0 for an empty text, a text that is not a JSON object (after a warning line) or one without
    // "version". A version beyond the range of int saturates, so it still reads as unsupported.
    static int GetVersionFromJson(std::string_view json);

    // Any model above or the probe. Keys the model does not declare are ignored, a key it lacks
    // keeps the new model's value; a value of the wrong type throws SaveFormatError.
    template <class Model>
    static Model FromJson(std::string_view json);
    template <class Model>
    static std::string ToJson(const Model& model);

    // The load path without the file: probes the version (0 counts as 1), reads the document as
    // that version's model and converts it into `saveData` (a new tree) and `saveDataModel`.
    // `version` is set as soon as it is known; throws SaveFormatError for an unsupported version
    // or a document that cannot be read or converted.
    static void ReadSave(std::string_view json, SaveData& saveData, SaveDataModel_v3& saveDataModel, int& version);

    // Replaces the file atomically (temporary file, sync, rename, folder sync), creating its
    // folder first. False for an empty text or a failed write, which goes to `onFailed`.
    static bool TrySaveJSONToFile(std::string_view json, const std::filesystem::path& filePath,
                                  const FailureCallback& onFailed);

    // Copies the file and syncs the copy, never over an existing file; a failed copy leaves no
    // destination behind. True also when the source does not exist (nothing to copy); a failure
    // goes to `onFailed`.
    static bool CopyFile(const std::filesystem::path& sourceFilePath, const std::filesystem::path& destinationFilePath,
                         const FailureCallback& onFailed);
};

}  // namespace game
