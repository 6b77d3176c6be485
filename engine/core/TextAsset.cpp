/*
 * Registers TextAsset, with its text field, in the type registry.
 */
#include "engine/core/TextAsset.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ZX_REGISTER(TextAsset, ZX_NO_BASES, text);

}  // namespace engine
