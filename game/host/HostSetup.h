#pragma once
#include <memory>
#include <vector>

namespace game {

class AGameSystem;
class InputBroadcasterComponent;

// What the program that links the registry hands the host (GameManager::SetSetup) before a scene
// with a host starts: the creation list and the one-time set-up of the record and group tables.
// The host sits below the registry and knows neither.
struct HostSetup {
    // The systems in creation order; `inputBroadcasterComponent` (may be null) is the scene
    // script handed to the input broadcaster.
    std::vector<std::unique_ptr<AGameSystem>> (*createSystems)(InputBroadcasterComponent* inputBroadcasterComponent) =
        nullptr;
    // Builds the entity framework's tables; called at every start-up, ahead of the save load.
    void (*initECSDefinition)() = nullptr;
};

}  // namespace game
