#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class EntityComponent;

// What a machine sign shows and where.
struct StaticDotPoleData {
    StaticDotPoleData(engine::Transform* targetPos, engine::Sprite* icon, std::string text,
                      EntityComponent* overridePrefab)
        : TargetPos(targetPos), Icon(icon), Text(std::move(text)), OverridePrefab(overridePrefab) {}
    engine::Ref<engine::Transform> TargetPos;
    // None hides the icon's holder.
    engine::Sprite* Icon = nullptr;
    std::string Text;
    // Spawned in place of the holder's default template when set.
    EntityComponent* OverridePrefab = nullptr;
};

}  // namespace game
