#pragma once
#include <string>
#include <string_view>

namespace engine {

// Shader property names as small integer ids. An id is fixed for the life of the process (the
// first lookup of a name assigns the next one) and is never 0; ids are not stable across runs,
// so they are never stored in content.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name behind an id, or "" for an id never issued.
    static const std::string& PropertyName(int id);
};

}  // namespace engine
