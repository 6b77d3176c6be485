#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace game {

// Cycles a sprite renderer through its pictures, one switch each time more than `interval`
// seconds have gathered; the first switch shows the second picture.
class BillboardAdsAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sr;
    std::vector<engine::Sprite*> billboardAds;
    float interval = 5.0f;

    float time = 0.0f;
    int currentAdIndex = 0;

    void Update() override;
};

}  // namespace game
