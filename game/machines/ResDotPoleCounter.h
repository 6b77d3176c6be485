#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

// Scene script of one counter row of a price sign.
class ResDotPoleCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;

    engine::Image* IconImage() const { return iconImage.get(); }
    engine::Text* CountText() const { return countText.get(); }
};

}  // namespace game
