#pragma once
#include <vector>

#include <string>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/resources/GetResDropParameters.h"
#include "game/resources/ResCount.h"
#include "game/resources/ResDropDisplayerComponent.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class EntityComponent;
class ResItem;
class Slotter;
struct ResCollectorComponent;
struct ResCountPanelComponent;
struct ResDropComponent;
struct ResKeeperComponent;

struct ResourceEvents {
    // The collector: every credit to, payment by and question about what an entity carries.
    // Credits ignore the limits; payments clamp at 0 without a sufficiency check.
    engine::Delegate<void(ResCollectorComponent*)> OnActivateResCollector;
    engine::Delegate<void(ResCollectorComponent*)> OnDeactivateResCollector;
    engine::Delegate<void(ResCollectorComponent*, ResItem*, int)> OnIncreaseCollectorItem;
    engine::Delegate<void(ResCollectorComponent*, const std::vector<ResCount>&)> OnIncreaseCollectorItems;
    engine::Delegate<void(ResCollectorComponent*, ResItem*, int, engine::Vector3)> OnIncreaseCollectorItemWithPos;
    // Seconds.
    engine::Delegate<void(ResCollectorComponent*, ResItem*, int, float)> OnIncreaseCollectorItemWithDelay;
    engine::Delegate<void(ResCollectorComponent*, ResItem*, int)> OnDecreaseCollectorItem;
    engine::Delegate<void(ResCollectorComponent*, ResItem*, int, Slotter*)> OnDecreaseCollectorItemWithSlotter;
    engine::Delegate<void(ResCollectorComponent*, const std::vector<ResCount>&)> OnDecreaseCollectorItems;
    engine::Delegate<bool(ResCollectorComponent*, ResCount)> DoesCollectorHaveItem;
    engine::Delegate<bool(ResCollectorComponent*, const std::vector<ResCount>&)> DoesCollectorHaveItems;
    engine::Delegate<ResCount(ResCollectorComponent*, ResCount)> GetCollectorResItemWithValue;
    engine::Delegate<int(ResCollectorComponent*, ResItem*)> GetCollectorResCount;
    engine::Delegate<std::vector<ResCount>(ResCollectorComponent*)> GetCollectorAllResCounts;
    // Negative when overfilled by credits.
    engine::Delegate<int(ResCollectorComponent*)> GetRemainingCapacity;
    engine::Delegate<ResCollectorComponent*()> GetPlayerResCollector;
    engine::Delegate<bool(ResCollectorComponent*, ResDropComponent*)> IsCollectableByResCollector;
    engine::Delegate<void(ResCollectorComponent*)> OnResetResCollectorResRuntime;
    // Local centre and size of a box trigger; other shapes are left alone.
    engine::Delegate<void(ResCollectorComponent*, engine::Vector3, engine::Vector3)> OnSetResCollectorCollider;
    engine::Delegate<void(ResCollectorComponent*, int, int)> OnAddResCollectorMaxWeightIncrement;
    engine::Delegate<void(ResCollectorComponent*, int)> OnRemoveResCollectorMaxWeightIncrement;
    engine::Delegate<void(ResCollectorComponent*, int, int)> OnAddResCollectorMaxCapacityIncrement;
    engine::Delegate<void(ResCollectorComponent*, int)> OnRemoveResCollectorMaxCapacityIncrement;
    engine::Delegate<void(ResCollectorComponent*, int, float)> OnAddResCollectorColliderScaleIncrement;
    engine::Delegate<void(ResCollectorComponent*, int)> OnRemoveResCollectorColliderScaleIncrement;

    // Counter panels: finds or spawns the item's panel and shows the count.
    engine::Delegate<void(ResItem*, int)> OnSpawnAndUpdateResCountPanel;
    engine::Delegate<engine::RectTransform*()> GetResCountFlyingIconTargetPos;
    // Bounce in only from fully hidden, out only from fully shown; requests mid-bounce drop.
    engine::Delegate<void(const std::string&)> OnShowResCountUIMaxText;
    engine::Delegate<void()> OnHideResCountUIMaxText;
    // Fill 0..1 of the capacity bar.
    engine::Delegate<void(float, engine::Color)> OnUpdateResCountUIFillBar;
    engine::Delegate<void()> OnHideResCountUIFillBar;
    // The bar outline's width as a multiple of its authored width.
    engine::Delegate<void(float)> OnSetResCountUIFillBarWidthRatio;
    // Icon, text, background, and the world transform the bubble follows.
    engine::Delegate<void(engine::Sprite*, const std::string&, engine::Color, engine::Transform*)>
        OnShowResCountUIInfoBubble;
    // Extra screen height of the following block; sets, does not add.
    engine::Delegate<void(float)> OnIncreaseResCountUIPosY;
    engine::Delegate<void()> OnResetResCountUIPosY;
    engine::Delegate<void(ResCountPanelComponent*, ResItem*)> OnInitializeResCountPanel;
    engine::Delegate<void(ResCountPanelComponent*, int)> OnUpdateResCountPanel;

    // World drops.
    engine::Delegate<ResDropComponent*(EntityComponent*, engine::Vector3, engine::Vector3)> OnDropRes;
    // Seconds of delay before the flight starts.
    engine::Delegate<void(ResDropComponent*, engine::Transform*, float)> OnCollectResDrop;
    engine::Delegate<void(ResDropComponent*)> OnSetAsCollected;
    engine::Delegate<void(ResDropComponent*)> OnSetTrueResDropCanBeCollected;
    engine::Delegate<ResDropComponent*(const GetResDropParameters&)> GetNearestResDrop;
    // One cell per group slot of the drop chunk; slots of inactive groups stay empty.
    engine::Delegate<std::vector<ResDropComponent*>()> GetAllResDrops;
    engine::Delegate<ResDropComponent*(EntityComponent*, engine::MeshRenderer*, engine::MeshFilter*, engine::Vector3)>
        OnSpawnDynamicResDrop;
    // Null when the scene has no dynamic-drop entity.
    engine::Delegate<ResDropComponent*(engine::MeshRenderer*, engine::MeshFilter*, engine::Vector3)>
        OnSpawnDynamicResDropProp;

    // Storage piles. An increase joins the item's one stack whatever its lock flag; a locked
    // stack (a trader's pay) is invisible to DoesKeeperHaveItem and counted by every other query.
    // Decreases do not check what is held.
    engine::Delegate<void(ResKeeperComponent*, ResItem*, int, bool)> OnIncreaseKeeperItem;
    engine::Delegate<void(ResKeeperComponent*, const std::vector<ResCount>&, bool)> OnIncreaseKeeperItems;
    // The pile's new models fly in from the given transforms.
    engine::Delegate<void(ResKeeperComponent*, ResItem*, int, bool, const std::vector<engine::Transform*>&)>
        OnIncreaseKeeperItemFromPos;
    engine::Delegate<void(ResKeeperComponent*, const std::vector<ResCount>&, bool, const std::vector<engine::Transform*>&)>
        OnIncreaseKeeperItemsFromPos;
    engine::Delegate<void(ResKeeperComponent*, ResItem*, int)> OnDecreaseKeeperItem;
    // False for n <= 0 and for a locked stack.
    engine::Delegate<bool(ResKeeperComponent*, ResItem*, int)> DoesKeeperHaveItem;
    engine::Delegate<bool(ResKeeperComponent*, const std::vector<ResCount>&)> DoesKeeperHaveItems;
    engine::Delegate<bool(ResKeeperComponent*, const std::vector<ResItem*>&)> DoesKeeperTargetAny;
    engine::Delegate<int(ResKeeperComponent*, ResItem*)> GetKeeperCurrentResCount;
    engine::Delegate<std::vector<ResCount>(ResKeeperComponent*)> GetKeeperCurrentItems;
    engine::Delegate<bool(ResKeeperComponent*)> IsKeeperCurrentResCountAboveZero;
    engine::Delegate<void(ResKeeperComponent*)> OnDespawnAllKeeperCurrentItems;

    // Displayed stacks: models added one per unit, removed newest first.
    engine::Delegate<void(ResDropDisplayerComponent*, const ResDropDisplayerParameters::AddParameters&)>
        OnAddToResDropDisplayer;
    engine::Delegate<void(ResDropDisplayerComponent*, const ResDropDisplayerParameters::RemoveParameters&)>
        OnRemoveFromResDropDisplayer;
    engine::Delegate<void(ResDropDisplayerComponent*)> OnDespawnAllFromResDropDisplayer;
    engine::Delegate<void(ResDropDisplayerComponent*, engine::Transform*)> OnSetResDropDisplayerBenderPos;
    // The slot is not reserved; the layout grows by one when none is free.
    engine::Delegate<engine::Transform*(ResDropDisplayerComponent*)> GetResDropDisplayVacantCollectPos;
};

}  // namespace game
