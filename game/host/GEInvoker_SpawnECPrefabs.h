#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/framework/EntityComponent.h"

namespace game {

class GameManager;

// Takes one pooled entity of every listed template and puts it into play at `spawnPos`, at once
// or `delay` seconds later (at the position `spawnPos` has then).
class GEInvoker_SpawnECPrefabs : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    // Empty: this object's own transform.
    engine::Ref<engine::Transform> spawnPos;
    // Seconds; 0 or less spawns within the call.
    float delay = -1.0f;

    engine::Ref<GameManager> gameManager;
    std::vector<EntityComponent*> prefabECs;
    float waitDelay = 0.0f;

    void Awake() override;
    void InvokeGE();

private:
    engine::Routine SpawnAfterDelay();
    void Spawn();
};

}  // namespace game
