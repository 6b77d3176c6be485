#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"
#include "game/ui/PostProcessState.h"

namespace engine {
class PostProcessProfile;
class Volume;
}  // namespace engine

namespace game {

// The post-processing volume with its two colour profiles.
struct PostProcessComponent : IComponent {
    engine::Ref<engine::Volume> volume;
    engine::PostProcessProfile* inGameProfile = nullptr;
    engine::PostProcessProfile* uiProfile = nullptr;

    // Built when the record is bound; the current one is one of the other two.
    std::shared_ptr<PostProcessState> currentState;
    std::shared_ptr<PostProcessState> inGameState;
    std::shared_ptr<PostProcessState> uiState;
};

}  // namespace game
