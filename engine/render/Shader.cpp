/*
 * Interns property names in a process-wide table, with a map for name to id and a sequence for the
 * way back.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {
struct Table {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // names[id - 1]; a deque keeps the keys' storage stable
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Table& t = T();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    t.names.emplace_back(name);
    // Counted after the append, so the first name gets id 1 and sits at names[0].
    const int id = static_cast<int>(t.names.size());
    t.ids.emplace(t.names.back(), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    Table& t = T();
    if (id < 1 || id > static_cast<int>(t.names.size())) return empty;
    return t.names[static_cast<size_t>(id - 1)];
}

}  // namespace engine
