/*
 * Tests the error forwarder on its own, without an engine or scene, by passing the time of each
 * log call as an argument. OnLog returns the parameters to send, or nothing when a message is held
 * back, and the forwarder also keeps recent errors for a support text. The static text helpers are
 * checked directly as well as through OnLog.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/ErrorLogForwarder.h"

namespace game {
namespace {

using engine::LogType;

std::string Param(const ErrorLogForwarder::Parameters& p, const std::string& key) {
    for (const auto& [k, v] : p)
        if (k == key) return v;
    return "<none>";
}

TEST(ErrorLogForwarder, RepeatsWithinAMinuteAreCountedAndSentWithTheNextOccurrence) {
    ErrorLogForwarder f;
    auto first = f.OnLog("NullReferenceException", "Shop.Buy ()", LogType::Exception, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(Param(*first, "count"), "1");
    EXPECT_EQ(Param(*first, "type"), "Exception");
    for (float t : {3.f, 5.f, 8.f, 10.f}) EXPECT_FALSE(f.OnLog("NullReferenceException", "Shop.Buy ()", LogType::Exception, t));
    // 70 s after the error was sent at 1, so it goes out again. The four repeats at 3, 5, 8 and 10
    // plus this one make 5.
    auto later = f.OnLog("NullReferenceException", "Shop.Buy ()", LogType::Exception, 71);
    ASSERT_TRUE(later);
    EXPECT_EQ(Param(*later, "count"), "5") << "four held back, itself included";
    EXPECT_TRUE(f.OnLog("NullReferenceException", "Other.Stack ()", LogType::Exception, 72)) << "another stack, another error";
    EXPECT_FALSE(f.OnLog("just a warning", "", LogType::Warning, 80));
    // One sent, four held back, one sent later and one with another stack make 7.
    EXPECT_EQ(f.RecentErrorCount(), 7u) << "every error is kept, duplicates too; warnings are not";
}

TEST(ErrorLogForwarder, TextsAreCutAndStackMarkersRemoved) {
    EXPECT_EQ(ErrorLogForwarder::Clamp("1\n2\n3\n4\n5\n6", 4, 2000), "1\n2\n3\n4\n\xE2\x80\xA6 [+2 more lines]");
    const std::string cut = ErrorLogForwarder::Clamp(std::string(2500, 'x'), 4, 2000);
    // The limit counts the ellipsis as one character: 1999 letters and the mark make 2000,
    // although the mark takes three bytes in UTF-8.
    EXPECT_EQ(cut, std::string(1999, 'x') + "\xE2\x80\xA6");
    EXPECT_EQ(ErrorLogForwarder::Clamp("", 4, 2000), "");
    // Besides the address markers, carriage returns, blank lines and spaces around each line are
    // removed.
    EXPECT_EQ(ErrorLogForwarder::SanitizeStackTrace("Foo.Bar () (at <0123abcd>:0)\r\n  \n Baz.Qux () (at <0x1F>:12) \n"),
              "Foo.Bar ()\nBaz.Qux ()");

    ErrorLogForwarder f;
    auto sent = f.OnLog("bad purchase receipt {\"Payload\":\"MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA\"}",
                        "Store.Complete () (at <00ff>:0)", LogType::Error, 2);
    ASSERT_TRUE(sent);
    // The whole JSON block is replaced, not only the long token inside it; a bare token in plain
    // text becomes "[masked]" instead.
    EXPECT_EQ(Param(*sent, "condition"), "bad purchase receipt [removed]") << "a receipt never leaves the device";
    EXPECT_EQ(Param(*sent, "stackTrace"), "Store.Complete ()");
}

TEST(ErrorLogForwarder, SupportTextListsTheLastTenNumberedOldestFirst) {
    ErrorLogForwarder f;
    for (int i = 1; i <= 11; ++i)
        f.OnLog("error " + std::to_string(i), "A.B ()\nC.D ()\nE.F ()", LogType::Error, static_cast<float>(i));
    // This is the twelfth error and ten are kept, so errors 1 and 2 drop out. Error 3 becomes [1],
    // error 11 becomes [9] and this one [10].
    f.OnLog("token MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA", "", LogType::Error, 20);
    const std::string text = f.RecentErrorsText();
    EXPECT_EQ(f.RecentErrorCount(), 10u);
    EXPECT_EQ(text.rfind("[1] Error: error 3\nA.B ()\nC.D ()\n\n", 0), 0u) << text;
    EXPECT_NE(text.find("[9] Error: error 11\n"), std::string::npos);
    EXPECT_NE(text.find("[10] Error: token [masked]\n\n\n"), std::string::npos) << "no trace gives one empty line";
    EXPECT_EQ(text.find("E.F"), std::string::npos) << "two stack lines per error";
    EXPECT_EQ(ErrorLogForwarder().RecentErrorsText(), "");
}

}  // namespace
}  // namespace game
