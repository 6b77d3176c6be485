/*
 * Checks the digest text, the report ids derived from it and the mail link that carries them. A
 * stored installation id is hashed and cut to a short stable part, a variable part taken from the
 * clock goes into the subject, and a hook receives the ids before the link is opened. The fixture
 * starts a runtime, sets the device clock and swaps the URL opener for one that records links, so
 * the tests can take a link apart. Those settings reach beyond one test, which is why teardown
 * clears the opener, the address and the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/io/TempFolder.h"
#include "corvash/Hasher.h"
#include "corvash/MailUtility.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PersistentData.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Runtime.h"
#include <memory>

namespace corvash {
namespace {

TEST(Hasher, Sha256KnownVectors) {
    EXPECT_EQ(Hasher::ComputeSha256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This message has 56 bytes. With the padding byte and the 8-byte length it needs 65, one more
    // than a 64-byte block holds, so it also covers hashing over two blocks.
    EXPECT_EQ(Hasher::ComputeSha256Hash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Hasher::ComputeSha256Hash("\xC3\xA9"), "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c")
        << "UTF-8 bytes of e-acute";
    EXPECT_EQ(Hasher::ComputeSha256Hash(""), "");
}

// Turns each %XX back into its byte and copies everything else, so a '+' stays a '+'. For "%0A"
// the check is 0 + 2 < 3, stoi reads "0A" as 10, and the index skips the two digits. A '%' with
// fewer than two characters after it is copied as it stands, while one followed by non-hex text
// makes stoi throw.
std::string PercentDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

class MailUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The support address lives with the running engine's link service.
        runtime_ = std::make_unique<engine::Runtime>();
        engine::PersistentData::SetPath(folder_.path());
        engine::Application::SetInfo("2.3.4", "com.test.app", "Zarvex");
        engine::DeviceClock::SetUtcOffsetMinutes(0);
        // The variable part is matched against this exact moment, and the one-digit fields show
        // that it pads with zeros: month 3 becomes "03".
        engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 4, 5, 6, 7));
        MailUtility::SetSupportAddress("help@support.test");
        // The lambda holds the fixture's address, so it must not stay installed after the fixture
        // is gone. TearDown clears it first.
        engine::Application::urlOpener() = [this](const std::string& url) { opened_.push_back(url); };
    }
    void TearDown() override {
        engine::Application::urlOpener() = nullptr;
        engine::Application::SetDevice("Headless", "Linux", "English");
        // This has to come before the runtime is reset, because the address is kept by a service
        // of that runtime.
        MailUtility::SetSupportAddress("");
        engine::PersistentData::SetPath({});
        runtime_.reset();
    }

    std::unique_ptr<engine::Runtime> runtime_;
    TempFolder folder_;
    std::vector<std::string> opened_;
};

TEST_F(MailUtilityTest, StableReportIdSurvivesRestartsAndHidesItsSource) {
    const std::string id = MailUtility::GetStableUserPart();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}"))) << id;
    EXPECT_EQ(MailUtility::GetStableUserPart(), id);
    EXPECT_EQ(MailUtility::GenerateReportId(), id);

    // The key exists because the calls above have already asked for the id. What is stored is a
    // random-style UUID (version digit 4, variant digit 8 to b), and the report shows just the
    // first 8 hex digits of its hash.
    const std::string stored = engine::KeyValueStore::GetString("MailUtility_ReportId_StableId");
    EXPECT_TRUE(std::regex_match(stored, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << stored;
    EXPECT_EQ(id, Hasher::ComputeSha256Hash(stored).substr(0, 8));

    engine::KeyValueStore::Reload();  // a new run reads the file again
    EXPECT_EQ(MailUtility::GetStableUserPart(), id);

    engine::KeyValueStore::DeleteKey("MailUtility_ReportId_StableId");
    EXPECT_NE(MailUtility::GetStableUserPart(), id) << "a lost key makes a new installation id";
}

TEST_F(MailUtilityTest, VariablePartIsTheClockAndThreeRandomDigits) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string v = MailUtility::GenerateVariablePart();
        std::smatch m;
        // The match must succeed before m[1] is read. The match results point into v, so v has to
        // be a named string that outlives them.
        ASSERT_TRUE(std::regex_match(v, m, std::regex("20260304-050607-(\\d{3})"))) << v;
        const int n = std::stoi(m[1]);
        EXPECT_GE(n, 100);
        // The digits run from 100 to 998, which is 899 values. With even draws, 200 rounds give
        // about 179 different ones, so the limit of 50 below leaves wide room for chance.
        EXPECT_LE(n, 998);
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 50u) << "two mails in the same second differ in their digits";
    EXPECT_EQ(MailUtility::GetReportIdForSubject("abcd1234", "20260304-050607-123"), "abcd1234-20260304-050607-123");
}

TEST_F(MailUtilityTest, LinkIsEncodedAndCarriesTheBodyLines) {
    // Device texts that would add recipients or cut the link if they went in raw.
    engine::Application::SetDevice("Pixel&cc=evil@x.test?bcc=#frag", "Android 14 / API 34", "Fran\xC3\xA7" "ais");
    std::vector<std::string> order;
    engine::Application::urlOpener() = [&](const std::string& url) {
        order.push_back("open");
        opened_.push_back(url);
    };
    std::string sentId, sentVariable;
    MailUtility::OpenMailer("Hello,\r\nDescribe the problem:\rThanks\n", [&](const std::string& id, const std::string& v) {
        order.push_back("sent");
        sentId = id;
        sentVariable = v;
    }, "abcd1234");

    ASSERT_EQ(opened_.size(), 1u);
    // The hook runs before the opener, so it has its ids even if opening the link takes the user
    // out of the application.
    EXPECT_EQ(order, (std::vector<std::string>{"sent", "open"}));
    EXPECT_EQ(sentId, "abcd1234");
    const std::string& link = opened_[0];

    const std::string head = "mailto:help@support.test?subject=";
    ASSERT_EQ(link.compare(0, head.size(), head), 0) << link;
    const size_t amp = link.find("&body=");
    ASSERT_NE(amp, std::string::npos);
    EXPECT_EQ(link.find('&', amp + 1), std::string::npos) << "no field but subject and body";
    EXPECT_EQ(link.find('?', head.size()), std::string::npos);
    EXPECT_EQ(link.find('#'), std::string::npos);
    EXPECT_EQ(link.find_first_of(" \r\n"), std::string::npos);

    const std::string subject = PercentDecode(link.substr(head.size(), amp - head.size()));
    EXPECT_EQ(subject, "Zarvex - Contact - " + sentVariable);
    // Spaces must be sent as %20, since a '+' in a mailto link is read as a plus sign.
    EXPECT_EQ(link.substr(head.size(), 14), "Zarvex%20-%20C");

    const std::string body = PercentDecode(link.substr(amp + 6));
    // "\r\n" and a lone '\r' both arrive as one '\n'. The literal is split after \xA7 because the
    // 'a' that follows is a hex digit and would be read as part of the escape.
    EXPECT_EQ(body,
              "\n\n\nHello,\nDescribe the problem:\nThanks\n"
              "Device   : Pixel&cc=evil@x.test?bcc=#frag\n"
              "OS       : Android 14 / API 34\n"
              "Ver      : 2.3.4\n"
              "Language : Fran\xC3\xA7" "ais\n"
              "ReportId : abcd1234\n");
}

TEST_F(MailUtilityTest, OpensWithoutAnAnalyticsHook) {
    // An empty callback is skipped and the link still opens. The id needs no encoding in the
    // search text, as hex digits are unreserved.
    MailUtility::OpenMailer("", nullptr, MailUtility::GenerateReportId());
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_NE(opened_[0].find("ReportId%20%3A%20" + MailUtility::GetStableUserPart() + "%0A"), std::string::npos);
}

TEST(MailUtility, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(MailUtility::PercentEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(MailUtility::PercentEncode("a b&c=d?e#f%+/\n"), "a%20b%26c%3Dd%3Fe%23f%25%2B%2F%0A");
    // Encoding goes byte by byte, so one accented letter of two UTF-8 bytes becomes two escapes.
    EXPECT_EQ(MailUtility::PercentEncode("\xC3\xA9"), "%C3%A9");
}

}  // namespace
}  // namespace corvash
