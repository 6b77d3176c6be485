#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "game/resources/ResCount.h"
#include "game/resources/ResMeta.h"
#include "engine/core/EnumValues.h"

namespace engine {
class Sprite;
}

namespace game {

class EntityComponent;

enum class ResItemType : int { Default = 0, Dynamic = 1 };
ZX_ENUM_VALUES(ResItemType, Default, Dynamic);
enum class ResCountUIShowMode : int { None = 0, Default = 1 };
ZX_ENUM_VALUES(ResCountUIShowMode, None, Default);
enum class PopUpMode : int { None = 0, Default = 1 };
ZX_ENUM_VALUES(PopUpMode, None, Default);
enum class SpecialPopUpMode : int { None = 0, FirstTime = 1, Always = 2 };
ZX_ENUM_VALUES(SpecialPopUpMode, None, FirstTime, Always);
// Flags.
enum class DisplayModelModeTarget : int { None = 0, ResDropDisplayer = 1, ResConverter = 2, ResKeeper = 4 };
ZX_ENUM_FLAGS(DisplayModelModeTarget, ResDropDisplayer, ResConverter, ResKeeper);

class ResItem : public engine::Asset {
public:
    ResItemType resItemType = ResItemType::Default;
    std::string id;
    std::string itemName;
    engine::Color itemNameColor = engine::Color::white();
    engine::Sprite* icon = nullptr;
    std::string spriteAssetName;
    engine::Ref<EntityComponent> displayModel;
    ResCountUIShowMode resCountUIShow = ResCountUIShowMode::Default;
    PopUpMode popUp = PopUpMode::Default;
    SpecialPopUpMode specialPopUp = SpecialPopUpMode::FirstTime;
    DisplayModelModeTarget displayModelMode = static_cast<DisplayModelModeTarget>(7);
    // An entry (X, n): one unit of this item is worth n of X.
    std::vector<ResRuntime> resValues;
    std::vector<engine::Poly<ResMetaValue>> resMetas;

    ResItemType Type() const { return resItemType; }
    const std::string& ID() const { return id; }
    const std::string& ItemName() const { return itemName; }
    engine::Color ItemNameColor() const { return itemNameColor; }
    engine::Sprite* Icon() const { return icon; }
    const std::string& SpriteAssetName() const { return spriteAssetName; }
    EntityComponent* DisplayModel() const { return displayModel.get(); }
    ResCountUIShowMode ResCountUIShow() const { return resCountUIShow; }
    PopUpMode PopUp() const { return popUp; }
    SpecialPopUpMode SpecialPopUp() const { return specialPopUp; }
    DisplayModelModeTarget DisplayModelMode() const { return displayModelMode; }
    const std::vector<ResRuntime>& ResValues() const { return resValues; }
    const std::vector<engine::Poly<ResMetaValue>>& ResMetas() const { return resMetas; }

    // The inline sprite tag that price texts write for this item.
    std::string SpriteText() const;
    int GetResValue(const ResItem* other) const;
    // 0 when the item has no integer property under the key.
    int GetResMetaInt(const ResMeta* key) const;
    // An authored 0 reads as absent.
    bool TryGetResMetaInt(const ResMeta* key, int& value) const;
    // The caches are built on first lookup and kept for the process unless dropped here.
    void ResetRuntimeData();

private:
    mutable std::unordered_map<const ResItem*, int> resValuesDict;
    mutable std::unordered_map<const ResMeta*, int> resMetaIntDict;
    mutable bool resValuesBuilt = false;
    mutable bool resMetaIntBuilt = false;
};

class ResItemList : public engine::Asset {
public:
    std::vector<ResItem*> resItems;

    const std::vector<ResItem*>& ResItems() const { return resItems; }
    // The id map is filled only while it is empty, so items added to the list later are not seen
    // until ClearDictionary.
    bool TryGet(const std::string& id, ResItem*& item) const;
    bool Has(const std::string& id) const;
    void ClearDictionary() { resItemsDictionary.clear(); }

private:
    void FillDictionary() const;
    mutable std::unordered_map<std::string, ResItem*> resItemsDictionary;
};

}  // namespace game
