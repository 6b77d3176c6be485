#pragma once
// The save tree as the next run reads it: converted to the file's text and read back into a new
// tree, as a save and a later start do.
#include <memory>
#include <string>
#include <utility>

#include "game/framework/MasterSystem.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"

namespace zx::test {

inline std::unique_ptr<game::SaveData> ThroughTheFile(const game::SaveData& save) {
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(save, model);
    const std::string json = game::SaveJSONUtility::ToJson(model);
    auto read = std::make_unique<game::SaveData>();
    game::SaveDataModel_v3 readModel;
    int version = 0;
    game::SaveJSONUtility::ReadSave(json, *read, readModel, version);
    return read;
}

// Saves the systems into `save`, stops them and leaves in `save` the tree the next run reads.
inline void StopThroughTheFile(std::unique_ptr<game::MasterSystem>& master, std::unique_ptr<game::SaveData>& save) {
    master->Save(*save);
    auto next = ThroughTheFile(*save);
    master.reset();
    save = std::move(next);
}

}  // namespace zx::test
