#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class EntityComponent;

// A breakable object of a map: broken by a splitter whose level reaches its own, it gives way to
// its fragments and stays broken in the map group's save.
struct SplitObjComponent : IComponent {
    bool isSaveable = true;
    // Save key, unique within the map group.
    int id = 0;
    // Splitter level needed to break it.
    int level = 0;
    // Pooled; carries a SplitFragsComponent.
    engine::Ref<EntityComponent> fragsPrefab;
    // World position and rotation given to the fragments.
    engine::Ref<engine::Transform> fragsReferenceTransform;
    // The common crumble sound when none.
    engine::AudioClip* sfxOverride = nullptr;

    bool isSplit = false;
};

class SplitObjComponentGroup : public ComponentGroup1<SplitObjComponentGroup, SplitObjComponent> {};

}  // namespace game
