// The settings panel of the shipped base scene, pressed as a player would: its widget button asks
// the launcher to pin the home-screen widget and its privacy link opens the web page, each once
// per tap, and neither reacts while the panel is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/ServiceCore.h"
#include "game/services/WidgetUtility.h"
#include "game/ui/SettingsPanel.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// Screen points (1080 x 1920, origin bottom left) of the settings button and the panel's two
// bottom buttons.
constexpr const char* kTaps = R"({"touches": [
  {"time": 0.2, "position": [330, 390], "down": true},
  {"time": 0.3, "position": [330, 390], "down": false},
  {"time": 0.4, "position": [750, 390], "down": true},
  {"time": 0.5, "position": [750, 390], "down": false},
  {"time": 1.0, "position": [1000, 1520], "down": true},
  {"time": 1.1, "position": [1000, 1520], "down": false},
  {"time": 2.5, "position": [330, 390], "down": true},
  {"time": 2.6, "position": [330, 390], "down": false},
  {"time": 3.0, "position": [750, 390], "down": true},
  {"time": 3.1, "position": [750, 390], "down": false}
]})";

TEST(SettingsScreenContent, TheWidgetButtonAndThePrivacyLinkWorkFromTheOpenPanel) {
    ShippedGame game(FreshDataDir("zx_content_settings_links"));
    ASSERT_TRUE(game.RunUntilStarted());
    engine::GameObject* panel = FindInBase("Canvas", "SettingsScreen/Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->activeSelf());
    const std::size_t pinsBefore = engine::Services::widgets().pinRequests().size();
    const std::size_t linksBefore = engine::Services::links().openedLinks().size();

    engine::InputSystem::Current().Play(engine::TouchScript::Parse(kTaps));
    game.Run(0.8f);
    EXPECT_EQ(engine::Services::widgets().pinRequests().size(), pinsBefore) << "the panel is closed";
    EXPECT_EQ(engine::Services::links().openedLinks().size(), linksBefore);

    game.Run(1.5f);
    EXPECT_TRUE(panel->GetComponent<game::SettingsPanel>()->isShowing);
    game.Run(1.5f);
    const std::vector<std::string>& pins = engine::Services::widgets().pinRequests();
    ASSERT_EQ(pins.size(), pinsBefore + 1);
    EXPECT_EQ(pins.back(), game::WidgetUtility::ProviderClass);
    const std::vector<std::string>& links = engine::Services::links().openedLinks();
    ASSERT_EQ(links.size(), linksBefore + 1);
    EXPECT_EQ(links.back(), "https://zarvex.example/privacy");
}

}  // namespace
}  // namespace zx::test
