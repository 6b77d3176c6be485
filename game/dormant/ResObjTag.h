#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace game {

// A tag of resource-object kinds; two tags are the same tag when their texts are equal.
class ResObjTag : public engine::Asset {
public:
    std::string tagID;

    const std::string& TagID() const { return tagID; }
};

}  // namespace game
