#pragma once

namespace game {

// The two calls to the phone's widget manager, made through the engine's bridge to it. Every
// failure is logged as a warning and the game goes on.
class WidgetUtility {
public:
    static constexpr const char* ProviderClass = "com.Pellinor.Zarvex.GameWidgetProvider";
    static constexpr int MinPinApiLevel = 26;

    // Asks the launcher to pin the widget; whether the player accepts is not observed.
    static void RequestPinWidget();
    // Tells the widget provider to refresh its placed widgets (they reread the widget file).
    static void RequestWidgetUpdate();
};

}  // namespace game
