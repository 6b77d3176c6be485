#pragma once

namespace game {

// The run-time members of a record that belong to one life of it, gathered in a struct T. A
// copied record (a prefab instance, a pooled copy) starts from a fresh T rather than taking over
// the original's, so the record itself keeps the default copy of all its authored fields.
template <class T>
struct FreshOnCopy : T {
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) : T() {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
};

}  // namespace game
