#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// A button that opens a link from content. Only http and https links are opened; anything else
// (a file, a script, an app scheme) is refused and logged, so a content file cannot make the
// phone run whatever a link scheme reaches.
class OpenBrowserButton : public engine::Behaviour {
public:
    std::string url;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnDestroy() override;
    void OnClicked();

    static bool IsWebLink(std::string_view link);
};

}  // namespace game
