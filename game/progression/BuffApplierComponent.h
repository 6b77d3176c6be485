#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

class Buff;
class BuffContainer;
class BuffContainerList;
class BuffUpdate;

// An entity that receives buffs: the player, and machines that show a buff's effect.
struct BuffApplierComponent : IComponent {
    class BuffRuntime {
    public:
        BuffRuntime(Buff* buff, BuffContainer* buffContainer, std::shared_ptr<BuffUpdate> buffUpdate)
            : buff(buff), buffContainer(buffContainer), buffUpdate(std::move(buffUpdate)) {}
        Buff* GetBuff() const { return buff; }
        BuffContainer* GetBuffContainer() const { return buffContainer; }
        BuffUpdate* GetBuffUpdate() const { return buffUpdate.get(); }
        const std::shared_ptr<BuffUpdate>& SharedBuffUpdate() const { return buffUpdate; }

    private:
        Buff* buff;
        BuffContainer* buffContainer;
        std::shared_ptr<BuffUpdate> buffUpdate;
    };

    // Running buffs are written to and restored from the save under `id`.
    bool isSaveable = true;
    std::string id;
    // The containers whose ends are saved and restored, found by category.
    BuffContainerList* loadableBuffContainers = nullptr;

    bool isInitialized = false;
    // Newest first.
    std::vector<BuffRuntime> buffRuntimes;
};

class BuffApplierComponentGroup : public ComponentGroup1<BuffApplierComponentGroup, BuffApplierComponent> {};

}  // namespace game
