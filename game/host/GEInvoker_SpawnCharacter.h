#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

class GameManager;
struct CharacterSpawnerComponent;

// Asks the target spawner for one more character.
class GEInvoker_SpawnCharacter : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> characterSpawnerEC;

    // Found on the first call that finds it, then kept.
    CharacterSpawnerComponent* spawner = nullptr;
    engine::Ref<GameManager> gameManager;

    void InvokeGE();
};

}  // namespace game
