/*
 * Registers the fader record and its nested renderer entry, listing only the configured fields;
 * colour IDs, box limits and fade progress are filled in at run time.
 */
#include "game/ui/ModelFaderComponent.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace game {

ZX_REGISTER_AS(ModelFaderComponent::RendererRuntime, "ModelFaderComponent.RendererRuntime", ZX_NO_BASES, renderer,
               colorPropertyName);
ZX_REGISTER(ModelFaderComponent, ZX_BASES(game::IComponent), renderers, blockingPosMinTransform,
            blockingPosMaxTransform, fadingDuration, fadeOpacity);

}  // namespace game
