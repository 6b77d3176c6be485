#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/ui/MeshRuntime.h"

namespace game {

class Buff;
class BuffContainer;
class BuffContainerList;
class BuffUpdate;
class Entity;
struct BuffDropComponent;

// An entity that receives buffs: the player, and machines that show a buff's effect.
struct BuffApplierComponent : IComponent {
    class ModelParent {
    public:
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::Transform> parent;
        int id = 0;

        engine::Transform* Parent() const { return parent.get(); }
        int ID() const { return id; }
    };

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
    // The material colour that the scale buff flashes.
    std::string colorPropertyName = "_EmissionColor";
    std::vector<ModelParent> modelParents;
    // The entity's own meshes: hidden while a buff model is on.
    std::vector<engine::Ref<engine::Renderer>> meshes;
    // Notices buff drops.
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    engine::Ref<engine::Transform> vfxParent;

    bool isInitialized = false;
    int currentModelKeyCount = 0;
    std::map<int, engine::Ref<engine::Transform>> currentModels;
    std::vector<MeshRuntime> meshRuntimes;
    // Newest first.
    std::vector<BuffRuntime> buffRuntimes;
    BuffDropComponent* currentBuffDrop = nullptr;
    std::map<int, Entity*> currentVFXs;
    // The drop pick-up: the stop handler on the player's input while a drop is entered.
    engine::DelegateToken handlePlayerStopInput;
    std::function<void()> onBuffDropEntered;
    std::function<void()> onBuffDropExited;
};

class BuffApplierComponentGroup : public ComponentGroup1<BuffApplierComponentGroup, BuffApplierComponent> {};

}  // namespace game
