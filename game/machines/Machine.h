#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {
class Sprite;
}

namespace game {

class MaterialNumberSetter;
struct BuildingTransactorComponent;
struct ResConverterComponent;

// Scene script of a converter machine: the icons of what it takes and makes, and the number of
// items it still needs.
class Machine : public engine::Behaviour {
public:
    Machine() = default;
    Machine(const Machine& other)
        : engine::Behaviour(other),
          fromIcon(other.fromIcon),
          toIcon(other.toIcon),
          fromMaterialNumberSetter(other.fromMaterialNumberSetter) {}

    engine::Ref<engine::SpriteRenderer> fromIcon;
    engine::Ref<engine::SpriteRenderer> toIcon;
    engine::Ref<MaterialNumberSetter> fromMaterialNumberSetter;
    // The pay point that becomes payable once this machine is finished; set by the map rules.
    BuildingTransactorComponent* nextBuildingTransactorToEnable = nullptr;

    // Remembers the next pay point, then dresses the machine from the converter of its entity.
    void Setup(BuildingTransactorComponent* nextBuildingTransactor);
    void UpdateNumberSetter(int count);
    // Bound to the machine's scene events (its own pay point's all-paid event): makes the pay
    // point that the map rules chained after this machine payable. Nothing before Setup. Defined
    // with the host, which it finds among the loaded scenes.
    void EnableNextBuildingTransactor();

    // The converter's override, else the icon of its first recipe entry, else none.
    static engine::Sprite* GetFromIcon(const ResConverterComponent& converter);
    static engine::Sprite* GetToIcon(const ResConverterComponent& converter);
    // The count of the first input entry; 0 without one.
    static int GetFromCount(const ResConverterComponent& converter);
};

}  // namespace game
