#pragma once
// Pieces that the game's test fixtures share: the master system driven from the frame loop, and
// data assets made by a test and owned for its length.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/runtime/Time.h"
#include "game/framework/MasterSystem.h"
#include "game/resources/ResItem.h"

namespace zx::test {

// Runs the master system's frame phase from the engine's frame loop, as the host does.
class MasterDriver : public engine::Behaviour {
public:
    game::MasterSystem* master = nullptr;
    void Update() override {
        if (master) master->OnUpdate(engine::Time::deltaTime());
    }
};

class TestAssets {
public:
    template <class T>
    T* Asset(const std::string& name) {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        raw->set_name(name);
        assets.push_back(std::move(owned));
        return raw;
    }
    game::ResItem* Item(const std::string& id) {
        auto* item = Asset<game::ResItem>(id);
        item->id = id;
        return item;
    }

    std::vector<std::unique_ptr<engine::Object>> assets;
};

}  // namespace zx::test
