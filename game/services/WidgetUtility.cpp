/*
 * Sends the pin request and the refresh broadcast to the widget host. Both catch standard
 * exceptions and turn them into warnings, so callers such as RecordLogin need no handling of their
 * own.
 */
#include "game/services/WidgetUtility.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/ServiceCore.h"

namespace game {

void WidgetUtility::RequestPinWidget() {
    // Checked before the widget host is fetched, since Android has pin requests only from API
    // level 26 on; the launcher's own support is a separate question, asked next.
    if (engine::Services::device().apiLevel < MinPinApiLevel) {
        engine::Debug::LogWarning("[AddWidgetButton] Widget pinning requires Android 8.0+");
        return;
    }
    try {
        engine::WidgetHost& widgets = engine::Services::widgets();
        if (!widgets.IsRequestPinSupported()) {
            engine::Debug::LogWarning("[AddWidgetButton] Launcher does not support pinning widgets.");
            return;
        }
        widgets.RequestPin(ProviderClass);
        engine::Debug::Log("[AddWidgetButton] Pin widget request sent.");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("[AddWidgetButton] Could not request pin widget: ") + e.what());
    }
}

void WidgetUtility::RequestWidgetUpdate() {
    try {
        engine::WidgetHost& widgets = engine::Services::widgets();
        engine::WidgetBroadcast intent;
        intent.providerClass = ProviderClass;
        intent.action = engine::WidgetHost::kUpdateAction;
        // The ids are looked up on each call, so widgets placed since the last refresh are
        // included.
        intent.widgetIds = widgets.GetWidgetIds(ProviderClass);
        widgets.SendBroadcast(intent);
        engine::Debug::Log("[WidgetDataWriter] Widget update broadcast sent.");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("[WidgetDataWriter] Could not send widget update: ") + e.what());
    }
}

}  // namespace game
