#pragma once
#include <cstdint>

#include "engine/core/TypeRegistry.h"

namespace engine {

// A set of the 32 object layers, one bit per layer number; authored as its integer value.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& m, const Json& j, LoadContext& ctx) { ReadValue(m.value, j, ctx); }
};

}  // namespace engine
