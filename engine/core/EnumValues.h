#pragma once
// Enumerations that content holds as numbers declare their values once, beside their definition,
// so that the loader refuses a number that is none of them:
//
//   enum class Mode { A, B, C };
//   ZX_ENUM_VALUES(Mode, A, B, C);
//
// and flag sets, whose authored value is any sum of their bits, declare the bits:
//
//   ZX_ENUM_FLAGS(Target, Model, Sprite, Text);
//
// At namespace scope, in the enumeration's namespace (after the class for a nested one): the
// loader finds the declaration by argument-dependent lookup.
#include <array>

#define ZX_ENUM_VALUES(E, ...)                     \
    [[maybe_unused]] constexpr auto zxEnumValues(E) { \
        using enum E;                              \
        return std::to_array<E>({__VA_ARGS__});    \
    }                                              \
    static_assert(true)

#define ZX_ENUM_FLAGS(E, ...)                      \
    [[maybe_unused]] constexpr auto zxEnumFlags(E) { \
        using enum E;                              \
        return std::to_array<E>({__VA_ARGS__});    \
    }                                              \
    static_assert(true)
