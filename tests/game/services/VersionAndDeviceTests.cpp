/*
 * Checks version parsing and ordering, the display name made from a version and a build time, the
 * Android version read from system text, and which links a button opens. The first three tests
 * pass their input straight to the functions and need no engine. The DeviceSettingsTest cases boot
 * one, because they work on engine services. Loading settings changes the system text held by
 * Application, so that fixture saves the text before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Selectable.h"
#include "game/services/DeviceInfo.h"
#include "game/services/GameVersionInfo.h"
#include "game/services/OpenBrowserButton.h"
#include "game/services/VersionName.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// Parts compare as numbers, so 1.10.0 is above 1.9.9 although plain text order would say
// otherwise. A missing part or one without digits reads as 0, and a fourth part is ignored:
// "v1.x.7" gives 1, 0, 7.
TEST(VersionNameTest, ComparesByMajorMinorPatchAndReadsOnlyDigits) {
    EXPECT_GT(VersionName("1.10.0"), VersionName("1.9.9"));
    EXPECT_LT(VersionName("1.9.9"), VersionName("1.10.0"));
    EXPECT_EQ(VersionName("2.0.0-beta"), VersionName(2, 0, 0));
    EXPECT_EQ(VersionName(""), VersionName(0, 0, 0));
    EXPECT_EQ(VersionName("3"), VersionName(3, 0, 0));
    EXPECT_EQ(VersionName("1.2.3.4"), VersionName(1, 2, 3));
    EXPECT_EQ(VersionName("v1.x.7"), VersionName(1, 0, 7));
    EXPECT_LE(VersionName("1.2.3"), VersionName(1, 2, 3));
    EXPECT_GE(VersionName("1.2.3"), VersionName(1, 2, 3));
    EXPECT_NE(VersionName("1.2.3"), VersionName(1, 2, 4));
    EXPECT_TRUE(VersionName("1.2.3").Equals(VersionName(1, 2, 3)));
    // Equal versions must hash alike, or a hashed container could hold the same version twice.
    EXPECT_EQ(VersionName("1.2.3").GetHashCode(), VersionName(1, 2, 3).GetHashCode());
    // Digits beyond an int read as 0 instead of overflowing.
    EXPECT_EQ(VersionName("99999999999.1.1"), VersionName(0, 1, 1));
}

// The suffix is two-digit year and month, then day and hour: 4 March 2025 at 14:20 gives
// 2503-0414, with the minutes dropped. A major of 0 disappears but its dot stays, so "0.9.3"
// becomes "v.9.3", and an empty version counts as 0.0.0.
TEST(VersionNameTest, DisplayNameLeavesTheMajorOutBelowOne) {
    const engine::DateTime built(2025, 3, 4, 14, 20, 0);
    EXPECT_EQ(GameVersionInfo::DisplayNameOf("0.9.3", built), "v.9.3-2503-0414");
    EXPECT_EQ(GameVersionInfo::DisplayNameOf("1.2.0", built), "v1.2.0-2503-0414");
    EXPECT_EQ(GameVersionInfo::DisplayNameOf("", built), "v.0.0-2503-0414");
}

TEST(DeviceInfoTest, ReadsTheAndroidMajorVersionFromTheSystemText) {
    struct Case {
        const char* os;
        bool ok;
        int version;
    } cases[] = {
        {"Android OS 13 / API-33", true, 13},
        {"Android OS 8.1.0 / API-27", true, 8},
        {"Android OS", false, 0},
        {"Android OS beta / API-34", false, 0},
        {"iOS 17.1", false, 0},
        {"Linux", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a failed read has to write 0; leaving the output untouched would
        // not pass. The API number is no fallback: "beta / API-34" fails.
        int version = -1;
        EXPECT_EQ(DeviceInfo::TryGetAndroidVersion(c.os, version), c.ok) << c.os;
        EXPECT_EQ(version, c.version) << c.os;
    }
}

class DeviceSettingsTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([](engine::Scene&) {});
        // Read after Boot, so it holds the text that was in force when the test body began.
        saved = engine::Application::operatingSystem();
    }
    void TearDown() override {
        // SetDevice takes all three values together, so the current model and language are passed
        // back as they are.
        engine::Application::SetDevice(engine::Application::deviceModel(), saved, engine::Application::systemLanguage());
        EngineFixture::TearDown();
    }
    std::string saved;
};

TEST_F(DeviceSettingsTest, TheSettingsFileGivesTheSystemTextAndApiLevel) {
    std::string error;
    ASSERT_TRUE(engine::Services::LoadSettingsText(
        R"({"device": {"apiLevel": 27, "operatingSystem": "Android OS 8.1.0 / API-27"}})", &error))
        << error;
    EXPECT_EQ(engine::Services::device().apiLevel, 27);
    int version = 0;
    EXPECT_TRUE(DeviceInfo::TryGetAndroidVersion(version));
    EXPECT_EQ(version, 8);
    // A number where text is expected makes the load fail, and the error names the path of the
    // setting.
    EXPECT_FALSE(engine::Services::LoadSettingsText(R"({"device": {"operatingSystem": 13}})", &error));
    EXPECT_NE(error.find("$.device.operatingSystem"), std::string::npos) << error;
}

// Reads the real settings file from the source tree, so a change to the device described there has
// to be matched by the 14 and 34 below.
TEST_F(DeviceSettingsTest, TheShippedSettingsDescribeAnAndroidPhone) {
    std::string error;
    ASSERT_TRUE(engine::Services::LoadSettings(ZX_SOURCE_DIR "/content/services.json", &error)) << error;
    int version = 0;
    EXPECT_TRUE(DeviceInfo::TryGetAndroidVersion(version));
    EXPECT_EQ(version, 14);
    EXPECT_EQ(engine::Services::device().apiLevel, 34);
}

TEST_F(DeviceSettingsTest, TheBrowserButtonOpensOnlyWebLinks) {
    engine::Services::links().Install();
    auto& go = activeScene().CreateGameObject("Link");
    auto& button = go.AddComponent<engine::Button>();
    // Awake finds the button on its own object.
    auto& opener = go.AddComponent<OpenBrowserButton>();
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://zarvex.example/support", true},
        {"HTTP://zarvex.example", true},
        {"javascript:alert(1)", false},
        {"file:///data/data/com.Pellinor.Zarvex/save.json", false},
        {"intent://scan#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"https:", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Opened links pile up over the cases, so each case compares the growth of the list and
        // not its size. Only http and https links with something after the scheme add one, in
        // upper or lower case.
        const size_t before = engine::Services::links().openedLinks().size();
        opener.url = c.url;
        button.onClick.Invoke();
        EXPECT_EQ(engine::Services::links().openedLinks().size(), before + (c.opens ? 1 : 0)) << c.url;
    }
}

}  // namespace
}  // namespace game
