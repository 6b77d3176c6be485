/*
 * Registers the authored arrow fields; tutorialLocationComponent is left out because StartGame
 * looks it up.
 */
#include "game/world/locations/TutorialArrowComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/locations/LocationID.h"

namespace game {

ZX_REGISTER(TutorialArrowComponent, ZX_BASES(game::IComponent), arrow, goHereArrow, tutorialLocationID, posOffset);

}  // namespace game
