#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class SlotterSlot;

// The layout rules of a Slotter; every pose is local to the mode's parent.
struct SlotterSlotMode {
    struct SlotTransform {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };

    class SlotMode {
    public:
        virtual ~SlotMode() = default;
        engine::Ref<engine::Transform> parent;

        // Keeps a parent that was set before and is still there.
        virtual void Init(engine::Transform* newParent);
        virtual void CreateEnoughSlots(std::vector<SlotterSlot>& slots, int newCount);
        virtual SlotTransform CalculateTransform(int index);
    };

    // Layers of maxWidth x maxDepth slots, filled along x, then z, stacked upwards.
    class SlotMode_BoxY : public SlotMode {
    public:
        engine::Vector3 spacing{0.25f, 0.25f, 0.25f};
        int maxWidth = 10;
        int maxDepth = 5;
        // Euler degrees.
        engine::Vector3 slotRot{0, 0, 0};
        engine::Quaternion slotRotQuaternion;

        void Init(engine::Transform* newParent) override;
        SlotTransform CalculateTransform(int index) override;
        engine::Vector3 CalculatePos(int index) const;
    };

    // Nested shells of radius layerDistance x (layer + 1); each shell's slots run from its top to
    // its bottom, turning by the golden angle from one to the next.
    class SlotMode_Sphere : public SlotMode {
    public:
        static constexpr float GoldenAngle = 2.3999631f;
        float layerDistance = 0.15f;
        int initialCountPerLayer = 6;
        int incrementCountPerLayer = 4;

        struct LayerInfo {
            int layer;
            int j;
            int n;
        };
        LayerInfo GetLayerInfo(int index) const;
        engine::Vector3 CalculatePos(int index) const;
        static engine::Quaternion CalculateRot(const engine::Vector3& position);
        SlotTransform CalculateTransform(int index) override;
    };
};

class SlotterSlot {
public:
    explicit SlotterSlot(engine::Transform* transform) : Transform(transform) {}
    // Reads as empty once the slot object is destroyed; such a slot holds nothing any more.
    engine::Ref<engine::Transform> Transform;
    bool IsAvailable = true;

    // Still there, available and without a child: a reserved slot (not available, no child yet)
    // waits for a model on its way.
    bool IsFree() const;
};

// Parks models in child slots laid out by its mode, one model per slot.
class Slotter : public engine::Behaviour {
public:
    using Slot = SlotterSlot;

    bool createSlotsAtStart = true;
    engine::Poly<SlotterSlotMode::SlotMode> slotMode{std::make_unique<SlotterSlotMode::SlotMode_BoxY>()};
    int maxCount = 10;

    void Awake() override;
    void Start() override;

    int MaxCount() const { return maxCount; }
    const std::vector<Slot>& Slots() const { return slots; }
    std::vector<Slot>& Slots() { return slots; }

    // Slots are created up to the count and never removed.
    void SetMaxCountAndCreateEnoughSlots(int newMaxCount);
    bool TryInsertToSlot(engine::Transform* target, bool resetTransform);
    void InsertToSlot(engine::Transform* target, Slot& slot, bool resetTransform);
    // Grows the layout by one slot when none is free.
    Slot& ReserveSlot();
    void ReserveAndInsertToSlot(engine::Transform* target, bool resetTransform);
    // Not reserved; grows the layout by one slot when none is free.
    Slot& GetVacantSlot();
    void ReleaseSlot(engine::Transform* slotTransform);
    void ReleaseSlot(Slot& slot) { slot.IsAvailable = true; }
    void ReleaseAllSlots();
    // Moves models down into free slots so that occupied slots come first, in model order;
    // reserved slots are skipped.
    void CompactSlots();
    void DeleteSlots();

private:
    void EnsureInit();
    Slot* FirstFree();

    // Slots are held by value and the list may grow: callers keep a slot across a growth by its
    // transform, never by reference.
    std::vector<Slot> slots;
};

}  // namespace game
