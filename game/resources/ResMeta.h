#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {
class Sprite;
}

namespace game {

class CollectionPack;

// A key naming one per-item property (weight, capacity, ...). Lookups compare the key asset
// itself, never its id.
class ResMeta : public engine::Asset {
public:
    std::string id;
};

// One keyed entry of an item's metas; each kind adds a typed value.
struct ResMetaValue {
    ResMetaValue() = default;
    ResMetaValue(const ResMetaValue&) = default;
    ResMetaValue& operator=(const ResMetaValue&) = default;
    virtual ~ResMetaValue() = default;

    ResMeta* resMeta = nullptr;
};

// The only kind looked up by key.
struct ResMetaInt : ResMetaValue {
    int value = 0;
    int Value() const { return value; }
};

// The pack a treasure opens in the grinder.
struct ResMetaCollectionPack : ResMetaValue {
    CollectionPack* value = nullptr;
    CollectionPack* Value() const { return value; }
};

struct ResMetaSprite : ResMetaValue {
    engine::Sprite* value = nullptr;
    engine::Sprite* Value() const { return value; }
};

}  // namespace game
