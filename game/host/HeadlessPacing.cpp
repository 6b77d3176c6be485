#include "game/host/HeadlessPacing.h"

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/runtime/Workers.h"
#include "engine/services/ServiceCore.h"
#include "engine/services/StoreService.h"
#include "game/host/GameManager.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

// Far beyond any read of a save, even on a disk busy with a build: a wait this long means the work
// is stuck, and the run goes on without it rather than hang.
constexpr std::chrono::minutes kLimit{1};

}  // namespace

void WaitForOffThreadWork(GameManager* host) {
    if (!engine::Services::store().PendingOrders().empty()) {
        // A purchase is confirmed once its save is on disk.
        if (!SaveManager::WaitForSaves())
            engine::Debug::LogWarning("Headless run: a save was still being written after a minute; frames go on");
    } else if (host && host->saveManager && !host->saveManager->IsLoaded()) {
        if (!engine::Workers::WaitIdle(kLimit))
            engine::Debug::LogWarning("Headless run: the save file was still being read after a minute; frames go on");
    }
}

}  // namespace game
