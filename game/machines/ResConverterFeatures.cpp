#include "game/machines/ResConverterFeatures.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER_AS(ResConverterFeatures::Feature, "ResConverterFeatures.Feature", ZX_NO_BASES);
ZX_REGISTER_AS(ResConverterFeatures::Feature_DotPole, "ResConverterFeatures.Feature_DotPole",
               ZX_BASES(ResConverterFeatures::Feature));
ZX_REGISTER_AS(ResConverterFeatures::Feature_Estate_Producer, "ResConverterFeatures.Feature_Estate_Producer",
               ZX_BASES(ResConverterFeatures::Feature), produceCount, produceInterval);

}  // namespace game
