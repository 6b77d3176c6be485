/*
 * Finds the creatable types below a given parent by scanning the whole type registry on each call
 * and searching every candidate's bases recursively; nothing is cached.
 */
#include "corvash/TypeExtensions.h"

#include <algorithm>

namespace corvash {
namespace {

bool Derives(const engine::TypeInfo& info, std::type_index parent, int depth = 0) {
    if (info.DerivesFrom(parent)) return true;
    // Ends the recursion should registered bases form a loop; the `b != &info` test below only
    // stops a type that lists itself. Bases that are not registered are skipped.
    if (depth > 64) return false;
    for (const auto& base : info.bases)
        if (const engine::TypeInfo* b = engine::TypeRegistry::Find(base))
            if (b != &info && Derives(*b, parent, depth + 1)) return true;
    return false;
}

}  // namespace

std::vector<const engine::TypeInfo*> TypeExtensions::GetSubClasses(std::type_index parentType,
                                                                   const std::vector<std::type_index>& excludeTypes) {
    std::vector<const engine::TypeInfo*> found;
    for (const engine::TypeInfo* info : engine::TypeRegistry::All()) {
        if (info->type == parentType || !info->create) continue;
        if (std::find(excludeTypes.begin(), excludeTypes.end(), info->type) != excludeTypes.end()) continue;
        if (Derives(*info, parentType)) found.push_back(info);
    }
    return found;
}

}  // namespace corvash
