#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "game/save/IAPGrantID.h"
#include "game/save/TimeSpan.h"
#include "game/shop/IIAPDataInitializable.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One running purchase grant: its icon and the time it has left.
class ShopAbilityView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> abilityImage;
    engine::Ref<engine::Text> leftTime;

    void SetAbilityData(engine::Sprite* icon, const std::string& leftTimeText);
    void SetLeftTimeText(const std::string& text);
};

// Shows every running purchase grant with its time left, updated each second while active.
class ShopAbilityGrid : public engine::Behaviour, public IIAPDataInitializable {
public:
    struct AbilityIcon {
        static constexpr bool zxRegisteredStruct = true;

        IAPGrantID ID = IAPGrantID::DiamondDaily;
        engine::Sprite* Icon = nullptr;
    };

    ShopAbilityGrid() = default;
    ShopAbilityGrid(const ShopAbilityGrid& other)
        : engine::Behaviour(other),
          abilityIcons(other.abilityIcons),
          parentRectTransform(other.parentRectTransform),
          abilityView(other.abilityView) {}
    ~ShopAbilityGrid() override;

    std::vector<AbilityIcon> abilityIcons;
    engine::Ref<engine::RectTransform> parentRectTransform;
    engine::Ref<ShopAbilityView> abilityView;

    std::map<IAPGrantID, engine::Ref<ShopAbilityView>> abilityViews;
    SaveData::IAPData* _iapData = nullptr;
    engine::CompositeDisposable _disposables;

    // Builds one hidden view per grant id and starts the countdown.
    void Initialize(SaveData::IAPData& iapData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateAllViews();
    // "FOREVER" from 3650 days, else whole days ("1d"), hours, minutes or seconds.
    static std::string FormatRemaining(TimeSpan remaining);

private:
    void StartCountdown();
};

}  // namespace game
