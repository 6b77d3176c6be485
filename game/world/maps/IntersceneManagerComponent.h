/*
 * Holds the shared run-time asset and an authored message for the interscene system, which reads
 * the asset to store and replay travels and turns a message into a special pop-up.
 */
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/framework/IComponent.h"

namespace game {

class IntersceneRuntime;

struct IntersceneManagerComponent : IComponent {
    class Message {
    public:
        static constexpr bool zxRegisteredStruct = true;
        std::string upperText;
        std::string text;
        engine::Color textColor = engine::Color::white();
        // Not owned: the message does not free it, and it stays null until set.
        engine::Sprite* icon = nullptr;
        // Screen position.
        engine::Vector2 pos;

        const std::string& UpperText() const { return upperText; }
        const std::string& Text() const { return text; }
        engine::Color TextColor() const { return textColor; }
        engine::Sprite* Icon() const { return icon; }
        engine::Vector2 Pos() const { return pos; }
    };

    // The same asset that the host holds.
    IntersceneRuntime* runtime = nullptr;
    // Held by value, so copying the record copies the message too.
    Message deadRecentlyMessage;
};

}  // namespace game
