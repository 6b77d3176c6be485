/*
 * Enters the four test components in the type registry with their bases, plus the value field
 * where it is listed.
 */
#include "tests/game/framework/TestRecords.h"

#include "engine/core/TypeRegistry.h"

namespace fwtest {

ZX_REGISTER(AlphaComponent, ZX_BASES(game::IComponent), value);
ZX_REGISTER(BetaComponent, ZX_BASES(game::IComponent), value);
ZX_REGISTER(GammaComponent, ZX_BASES(game::IComponent));
ZX_REGISTER(BetaComponent_Special, ZX_BASES(fwtest::BetaComponent, game::IComponent));

}  // namespace fwtest
