#pragma once
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/common/SceneEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/world/pollution/PollutionAreaVisual.h"

namespace game {

struct PollutionComponent;

// A rectangle of ground that turns clean once every pollution object that was dirty in it when
// it was tracked is clean.
struct PollutionAreaComponent : IComponent {
    bool isSaveable = true;
    // Save key, unique within a map group.
    int id = 0;
    // Half-size of the square around the entity; 0 or less: the two corners span the rectangle.
    float defaultAutoTrackSize = 2.2f;
    engine::Ref<engine::GameObject> autoTrackPosA;
    engine::Ref<engine::GameObject> autoTrackPosB;
    int progressIncrement = 10;
    engine::Ref<PollutionAreaVisual> visual;
    engine::Ref<EntityComponent> vfxUnpollutePrefab;
    engine::Vector3 vfxUnpolluteOffset{0.0f, 1.0f, 0.0f};
    // Runs whenever the area turns clean, also when it is restored clean.
    SceneEvent onUnpolluted;

    bool isPolluted = false;
    // x is world X, y is world Z.
    engine::Vector2 autoTrackPosMin;
    engine::Vector2 autoTrackPosMax;
    std::unordered_set<PollutionComponent*> pollutionsToTrack;
    std::unordered_set<PollutionComponent*> activePollutions;
    // Set once the dirty objects of the rectangle were taken in; until then an empty
    // activePollutions means "not looked yet", not "clean".
    bool isTracked = false;
};

class PollutionAreaComponentGroup : public ComponentGroup1<PollutionAreaComponentGroup, PollutionAreaComponent> {};

}  // namespace game
