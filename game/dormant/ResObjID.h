#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace game {

class ResObjTag;

// Names a kind of resource object; records and quests compare kinds by asset identity.
class ResObjID : public engine::Asset {
public:
    std::string id;
    std::vector<ResObjTag*> tags;

    const std::string& ID() const { return id; }
    const std::vector<ResObjTag*>& Tags() const { return tags; }
};

}  // namespace game
