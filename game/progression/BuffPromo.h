#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class BuffContainer;

// A container offered by a promotion panel for a rewarded advertisement.
class BuffPromo : public engine::Asset {
public:
    std::string id;
    BuffContainer* buffContainer = nullptr;
    engine::Sprite* icon = nullptr;
    std::string title;
    // Title and icon from the container's texts for the player at that moment.
    bool useDynamicData = false;
    engine::Color bgOutlineColor = engine::Color::white();
    engine::Color bgColor = engine::Color::white();

    const std::string& ID() const { return id; }
    BuffContainer* GetBuffContainer() const { return buffContainer; }
    engine::Sprite* Icon() const { return icon; }
    const std::string& Title() const { return title; }
    bool UseDynamicData() const { return useDynamicData; }
    engine::Color BGOutlineColor() const { return bgOutlineColor; }
    engine::Color BGColor() const { return bgColor; }
};

class BuffPromoList : public engine::Asset {
public:
    std::vector<BuffPromo*> buffPromos;
};

}  // namespace game
