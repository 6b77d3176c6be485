#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/IComponent.h"
#include "game/world/locations/GoHereArrow.h"
#include "game/world/locations/TutorialArrow.h"

namespace game {

class LocationID;
struct LocationComponent;

// The scene's guide arrows and the location that serves as the tutorial location icon.
struct TutorialArrowComponent : IComponent {
    engine::Ref<TutorialArrow> arrow;
    engine::Ref<GoHereArrow> goHereArrow;
    LocationID* tutorialLocationID = nullptr;
    // The aiming arrow's start above its origin.
    engine::Vector3 posOffset{0.0f, 0.25f, 0.0f};

    // Found at the start of the game; none when no location has the id.
    LocationComponent* tutorialLocationComponent = nullptr;
};

}  // namespace game
