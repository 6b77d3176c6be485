#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Regrows the target resource object, bringing its entity into play first when it has none yet.
class GEInvoker_ForceRegenerateResObj : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> resObjEC;
    bool callSpawnedEntityEvent = true;

    void InvokeGE();
};

}  // namespace game
