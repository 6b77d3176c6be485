#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "game/resources/ResCount.h"
#include "game/save/IAPGrantID.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class Buff;
class KeyInt;
struct BuffApplierComponent;
struct GameEvent;

namespace CanBeCollectedValidations {

// An extra rule for collecting a drop of one container.
class CanBeCollectedValidation {
public:
    virtual ~CanBeCollectedValidation() = default;
    virtual bool Validate(BuffApplierComponent* applier, GameEvent* gameEvent) = 0;
};

// Collectable only on foot: refused while the applier's entity sits in any vehicle.
class Mushroom final : public CanBeCollectedValidation {
public:
    bool Validate(BuffApplierComponent* applier, GameEvent* gameEvent) override;
};

}  // namespace CanBeCollectedValidations

// Bundles buff kinds with what the panels show of them. Kinds hold no per-application state:
// every application of the asset shares them.
class BuffContainer : public engine::Asset {
public:
    struct DynamicData {
        DynamicData(std::string displayName, std::string desc, engine::Sprite* icon, std::vector<ResCount> price,
                    const std::vector<engine::Poly<Buff>>* buffs, engine::Color promptPanelColor,
                    engine::Color effectOverlayColor)
            : DisplayName(std::move(displayName)), Desc(std::move(desc)), Icon(icon), Price(std::move(price)),
              Buffs(buffs), PromptPanelColor(promptPanelColor), EffectOverlayColor(effectOverlayColor) {}

        const std::string DisplayName;
        const std::string Desc;
        engine::Sprite* const Icon;
        const std::vector<ResCount> Price;
        const std::vector<engine::Poly<Buff>>* const Buffs;
        const engine::Color PromptPanelColor;
        const engine::Color EffectOverlayColor;
    };

    std::string id;
    // Save key of a running buff.
    std::string categoryID;
    bool isSyncIAPGrant = false;
    IAPGrantID syncIAPGrantID = IAPGrantID::DiamondDaily;
    KeyInt* tag = nullptr;
    std::string displayName;
    std::string desc;
    engine::Sprite* icon = nullptr;
    std::vector<ResRuntime> price;
    std::vector<engine::Poly<Buff>> buffs;
    engine::Poly<CanBeCollectedValidations::CanBeCollectedValidation> canBeCollectedValidation;
    std::vector<KeyInt*> uncombinableWithTags;
    engine::Color promptPanelColor{0.0f, 0.6f, 0.9f, 1.0f};
    engine::Color effectOverlayColor{0.55f, 0.32f, 0.52f, 1.0f};

    const std::string& ID() const { return id; }
    const std::string& CategoryID() const { return categoryID; }
    bool IsSyncIAPGrant() const { return isSyncIAPGrant; }
    IAPGrantID SyncIAPGrantID() const { return syncIAPGrantID; }
    KeyInt* Tag() const { return tag; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& Desc() const { return desc; }
    engine::Sprite* Icon() const { return icon; }
    const std::vector<ResRuntime>& Price() const { return price; }
    const std::vector<engine::Poly<Buff>>& Buffs() const { return buffs; }
    const std::vector<KeyInt*>& UncombinableWithTags() const { return uncombinableWithTags; }
    engine::Color PromptPanelColor() const { return promptPanelColor; }
    engine::Color EffectOverlayColor() const { return effectOverlayColor; }

    // The first kind's own texts, else the container's.
    virtual DynamicData GetDynamicData(GameEvent* gameEvent, BuffApplierComponent* applier);
    bool CanBeCollected(BuffApplierComponent* applier, GameEvent* gameEvent);
    // The container's own texts and price.
    DynamicData OwnDynamicData(std::string desc) const;
};

class BuffContainerList : public engine::Asset {
public:
    std::vector<BuffContainer*> buffContainers;

    bool TryGetID(const std::string& id, BuffContainer*& out) const;
    bool TryGetCategoryID(const std::string& categoryID, BuffContainer*& out) const;
};

// One effect of a container. Durations are seconds.
class Buff {
public:
    Buff() = default;
    Buff(const Buff&) = default;
    Buff& operator=(const Buff&) = default;
    virtual ~Buff() = default;

    virtual void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
                       std::optional<float> durationOverride) = 0;
    virtual std::optional<BuffContainer::DynamicData> GetDynamicData(BuffApplierComponent* applier,
                                                                      BuffContainer* buffContainer,
                                                                      GameEvent* gameEvent);
    // The key under which the kind changes shared values; the applier recognises a running
    // buff of another container by it.
    virtual KeyInt* GetIncrementKey() const { return nullptr; }
};

}  // namespace game
