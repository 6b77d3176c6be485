#pragma once
#include <algorithm>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeState.h"

namespace engine {

// Advances every registered T once per frame in step 4 (after the routines) through
// `T::Tick(float deltaTime, float unscaledDeltaTime)`. Items register while they are active and
// enabled; the module attaches itself to the current runtime on the first registration of that
// runtime, so a fresh runtime starts with an empty list.
//
// Items may unregister (or register others) while the list is being advanced: a removed slot is
// cleared and the list compacted after the pass, an added item waits for the next frame. The
// list keeps its capacity, so a steady frame does not allocate.
template <class T>
class TickModule final : public RuntimeModule {
public:
    static void Add(T& item) {
        TickModule& m = Instance();
        m.Attach();
        if (std::find(m.items_.begin(), m.items_.end(), &item) == m.items_.end()) m.items_.push_back(&item);
    }

    static void Remove(T& item) {
        TickModule& m = Instance();
        auto it = std::find(m.items_.begin(), m.items_.end(), &item);
        if (it == m.items_.end()) return;
        if (m.advancing_) {
            *it = nullptr;
            m.holes_ = true;
        } else {
            m.items_.erase(it);
        }
    }

    static const std::vector<T*>& items() { return Instance().items_; }

    void Advance(float deltaTime, float unscaledDeltaTime) override {
        advancing_ = true;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i)
            if (T* item = items_[i]) item->Tick(deltaTime, unscaledDeltaTime);
        advancing_ = false;
        if (holes_) {
            items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
            holes_ = false;
        }
    }

private:
    static TickModule& Instance() {
        static TickModule module;
        return module;
    }

    void Attach() {
        if (!Runtime::exists()) return;
        auto& modules = Runtime::current().state().modules;
        if (std::find(modules.begin(), modules.end(), this) != modules.end()) return;
        items_.clear();
        items_.reserve(64);
        holes_ = false;
        Runtime::current().AddModule(*this);
    }

    std::vector<T*> items_;
    bool advancing_ = false;
    bool holes_ = false;
};

}  // namespace engine
