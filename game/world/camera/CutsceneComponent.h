#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace game {

// The cutscenes of the scenes, each known by its timeline player's object name.
struct CutsceneComponent : IComponent {
    std::vector<engine::Ref<engine::PlayableDirector>> directors;

    engine::Ref<engine::CameraBrain> cameraBrain;
    engine::Ref<engine::VirtualCamera> mainVCam;
    std::unordered_map<std::string, engine::Ref<engine::PlayableDirector>> directorsDictionary;

    // A later player with the same object name replaces an earlier one.
    void ResetRuntimeData();
};

}  // namespace game
