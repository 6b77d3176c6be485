#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"

namespace game {

// The integer under which one feature adds and removes its contribution to a formula value. Two
// assets with the same integer address the same contribution; lists of assets used as tags are
// compared by asset identity instead.
class KeyInt : public engine::Asset {
public:
    int key = 0;

    int Key() const { return key; }
};

// Contributions by key, enumerated the way the formulas sum them: slots in insertion order, a
// replaced key keeps its slot, and a removed key's slot is reused by the next new key (the most
// recently freed slot first). Float sums depend on that order.
template <class V>
class KeyedContributions {
public:
    // Adds the key or replaces its value.
    void Set(int key, V value) {
        if (Slot* s = FindSlot(key)) {
            s->value = value;
            return;
        }
        if (!freeSlots_.empty()) {
            const std::size_t i = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[i] = Slot{key, value, true};
        } else {
            slots_.push_back(Slot{key, value, true});
        }
        ++count_;
    }

    void Remove(int key) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].used && slots_[i].key == key) {
                slots_[i].used = false;
                freeSlots_.push_back(i);
                --count_;
                return;
            }
    }

    bool Has(int key) const { return FindSlot(key) != nullptr; }
    std::size_t size() const { return count_; }

    // f(key, value) for each contribution, in enumeration order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Slot& s : slots_)
            if (s.used) f(s.key, s.value);
    }

private:
    struct Slot {
        int key;
        V value;
        bool used;
    };
    Slot* FindSlot(int key) {
        for (Slot& s : slots_)
            if (s.used && s.key == key) return &s;
        return nullptr;
    }
    const Slot* FindSlot(int key) const { return const_cast<KeyedContributions*>(this)->FindSlot(key); }

    std::vector<Slot> slots_;
    std::vector<std::size_t> freeSlots_;
    std::size_t count_ = 0;
};

}  // namespace game
