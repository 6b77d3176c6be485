#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One tile of the bag screen: an item's icon and count, or an empty slot.
class BagItemPanel : public engine::Behaviour {
public:
    BagItemPanel() = default;
    BagItemPanel(const BagItemPanel&) = default;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;

    engine::Image* IconImage() const { return iconImage.get(); }
    engine::Text* CountText() const { return countText.get(); }
};

}  // namespace game
