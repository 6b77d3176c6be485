#pragma once
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace corvash {

class TypeExtensions {
public:
    // Every registered class that derives from `parentType` (through registered bases, or the
    // engine roots Object and Component), without `parentType` itself, the excluded classes and
    // the classes that cannot be created (abstract ones); in the registry's order.
    static std::vector<const engine::TypeInfo*> GetSubClasses(std::type_index parentType,
                                                              const std::vector<std::type_index>& excludeTypes = {});
};

}  // namespace corvash
