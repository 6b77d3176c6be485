#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/Collection.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CollectionRarityDataList;

// One rarity line of a card pack's contents: the rarity's card icon, its count and its name.
class CollectionDataView : public engine::Behaviour {
public:
    CollectionRarityDataList* collectionRarityDataList = nullptr;
    engine::Ref<engine::Image> collectionIcon;
    engine::Ref<engine::Text> collectionCountText;
    engine::Ref<engine::Text> collectionNameText;

    // A rarity without display data is logged and leaves the line as it was.
    void SetCollectionData(Collection::RarityType rarity, int count);
};

}  // namespace game
