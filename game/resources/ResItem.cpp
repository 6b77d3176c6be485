/*
 * Answers what an item is worth in another item, reads its integer properties, writes its sprite
 * tag and finds items of a list by id. The lookups are const but fill mutable hash maps on first
 * use, so later edits to the authored vectors stay unseen until the maps are cleared.
 */
#include "game/resources/ResItem.h"

#include "engine/render/Sprite.h"
#include "game/framework/EntityComponent.h"

namespace game {

std::string ResItem::SpriteText() const {
    std::string text;
    // The fixed parts are 14 and 2 characters long, so 16 plus the name is the exact final length.
    text.reserve(16 + spriteAssetName.size());
    text += "<sprite name=\"";
    text += spriteAssetName;
    text += "\">";
    return text;
}

int ResItem::GetResValue(const ResItem* other) const {
    if (!resValuesBuilt) {
        // emplace keeps the first entry of a repeated item: (X, 3) followed by (X, 5) reads as 3.
        for (const ResRuntime& value : resValues)
            if (value.item) resValuesDict.emplace(value.item, value.count);
        resValuesBuilt = true;
    }
    auto it = resValuesDict.find(other);
    return it == resValuesDict.end() ? 0 : it->second;
}

int ResItem::GetResMetaInt(const ResMeta* key) const {
    // The flag, not an empty map, marks the build as done, so an item without integer properties
    // is not scanned again.
    if (!resMetaIntBuilt) {
        for (const auto& meta : resMetas)
            if (auto* intMeta = dynamic_cast<const ResMetaInt*>(meta.get()))
                resMetaIntDict.emplace(intMeta->resMeta, intMeta->value);
        resMetaIntBuilt = true;
    }
    auto it = resMetaIntDict.find(key);
    return it == resMetaIntDict.end() ? 0 : it->second;
}

bool ResItem::TryGetResMetaInt(const ResMeta* key, int& value) const {
    value = GetResMetaInt(key);
    return value != 0;
}

void ResItem::ResetRuntimeData() {
    resValuesDict.clear();
    resMetaIntDict.clear();
    resValuesBuilt = false;
    resMetaIntBuilt = false;
}

void ResItemList::FillDictionary() const {
    if (!resItemsDictionary.empty()) return;
    for (ResItem* item : resItems)
        if (item) resItemsDictionary.emplace(item->id, item);
}

bool ResItemList::TryGet(const std::string& id, ResItem*& item) const {
    FillDictionary();
    auto it = resItemsDictionary.find(id);
    item = it == resItemsDictionary.end() ? nullptr : it->second;
    return item != nullptr;
}

bool ResItemList::Has(const std::string& id) const {
    FillDictionary();
    return resItemsDictionary.contains(id);
}

ZX_REGISTER(ResItem, ZX_BASES(engine::Asset), resItemType, id, itemName, itemNameColor, icon, spriteAssetName,
            displayModel, resCountUIShow, popUp, specialPopUp, displayModelMode, resValues, resMetas);
ZX_UNIQUE_ID(ResItem, id);
ZX_REGISTER(ResItemList, ZX_BASES(engine::Asset), resItems);

}  // namespace game
