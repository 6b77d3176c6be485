/*
 * Wires a button's click to a check of the link's form, and passes the link on to be opened only
 * if the check succeeds.
 */
#include "game/services/OpenBrowserButton.h"

#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Selectable.h"

namespace game {

ZX_REGISTER(OpenBrowserButton, ZX_BASES(engine::Behaviour), url, button);

void OpenBrowserButton::Awake() {
    // A button assigned beforehand wins; the component lookup is only the fallback.
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(engine::Bind<&OpenBrowserButton::OnClicked>(this));
}

void OpenBrowserButton::OnDestroy() {
    if (button) button->onClick.RemoveListener(engine::Bind<&OpenBrowserButton::OnClicked>(this));
}

bool OpenBrowserButton::IsWebLink(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : link.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A host must follow: "https:" alone or "http:foo" opens nothing useful.
    return (scheme == "http" || scheme == "https") && link.substr(colon + 1).starts_with("//") &&
           link.size() > colon + 3;
}

void OpenBrowserButton::OnClicked() {
    if (!IsWebLink(url)) {
        engine::Debug::LogWarning("OpenBrowserButton: refused to open a link that is not http or https: " + url);
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace game
