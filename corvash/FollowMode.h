/*
 * Supplies the bit operators that a scoped enum lacks, so that several modes can be held in one
 * value.
 */
#pragma once

namespace corvash {

// Combinable flags.
enum class FollowMode { None = 0, Position = 1, Rotation = 2, Scale = 4 };

constexpr FollowMode operator|(FollowMode a, FollowMode b) {
    return static_cast<FollowMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FollowMode operator&(FollowMode a, FollowMode b) {
    return static_cast<FollowMode>(static_cast<int>(a) & static_cast<int>(b));
}
// Every bit of `flag` must be present: Position alone (1) does not have Position | Rotation (3),
// since 1 & 3 is 1. None is found in any mode.
constexpr bool HasFlag(FollowMode mode, FollowMode flag) { return (mode & flag) == flag; }

}  // namespace corvash
