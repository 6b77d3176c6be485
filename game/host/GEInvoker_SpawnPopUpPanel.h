#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/core/EnumValues.h"

namespace engine {
class Sprite;
}

namespace game {

class GameManager;

// Shows authored pop-ups, each after its own delay; every call schedules a new, independent set.
class GEInvoker_SpawnPopUpPanel : public engine::Behaviour {
public:
    enum class PopUpType { Default = 0, Calm = 1, Special = 2, Message = 3, Success = 4 };

    struct PopUpData {
        static constexpr bool zxRegisteredStruct = true;

        PopUpData() = default;
        PopUpData(const PopUpData&) = default;
        PopUpData& operator=(const PopUpData&) = default;
        virtual ~PopUpData() = default;

        GEInvoker_SpawnPopUpPanel::PopUpType popUpType = GEInvoker_SpawnPopUpPanel::PopUpType::Default;
        engine::Sprite* icon = nullptr;
        std::string text;
        engine::Color textColor = engine::Color::white();
        // Shown only by the special kinds.
        std::string upperText;
        // Seconds; 0 or less shows within the call.
        float delay = -1.0f;

        // Present only when `delay` > 0, once the script has woken.
        std::optional<float> WaitDelay;

        GEInvoker_SpawnPopUpPanel::PopUpType PopUpType() const { return popUpType; }
        engine::Sprite* Icon() const { return icon; }
        const std::string& Text() const { return text; }
        engine::Color TextColor() const { return textColor; }
        const std::string& UpperText() const { return upperText; }
        float Delay() const { return delay; }
        // Pixels from the centre of the screen.
        virtual engine::Vector2 Pos() const = 0;
    };

    engine::Ref<GameManager> gameManager;

    virtual std::vector<PopUpData*> Data() = 0;

    void Awake() override;
    void InvokeGE();

private:
    engine::Routine ShowAfter(const PopUpData* entry, float seconds);
    void Show(const PopUpData& entry);
};
ZX_ENUM_VALUES(GEInvoker_SpawnPopUpPanel::PopUpType, Default, Calm, Special, Message, Success);

}  // namespace game
