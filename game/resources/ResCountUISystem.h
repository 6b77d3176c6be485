#pragma once
#include <string>

#include "engine/math/Color.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"
#include "game/save/SaveData.h"

namespace engine {
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class Entity;
class ResItem;
struct ResCountUIComponent;

// The HUD counter block: keeps one panel per recent item, the diamond layout, and the capacity
// bar, MAX text and info bubble that the collector's plug-ins drive.
class ResCountUISystem : public AGameSystem, public IFixedUpdateSystem {
public:
    ResCountUIComponent* component = nullptr;
    SaveData::TutorialData* tutorial = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;
    void OnFixedUpdate(float deltaTime) override;

    void SpawnAndUpdateResCountPanel(ResItem* item, int count);
    void ShowMaxText(const std::string& text);
    void HideMaxText();
    void UpdateFillBar(float fill, engine::Color color);
    void HideFillBar();
    void SetFillBarWidthRatio(float ratio);
    void ShowInfoBubble(engine::Sprite* icon, const std::string& text, engine::Color background,
                        engine::Transform* target);
    void SetIncrementPosY(float value);
    void ResetIncrementPosY();
    engine::RectTransform* FlyingIconTargetPos() const;

private:
    void OnSetupEntity(Entity* entity);
    void ApplyLayout(bool withDiamond);
};

}  // namespace game
