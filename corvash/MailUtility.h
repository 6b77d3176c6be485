#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace corvash {

// The support mail of the settings panel: a mailto link with a subject carrying a timestamp and
// a body of the template lines and the device facts, opened through engine::Application::OpenURL.
class MailUtility {
public:
    // Raised with (subjectId, variable part) just before the mail opens; the game points it at
    // its analytics bridge. May be empty.
    using SentEvent = std::function<void(const std::string& subjectId, const std::string& variablePart)>;

    // `textAsset` is the text of the mail template; its line endings of any kind become "\n".
    static void OpenMailer(std::string_view textAsset, const SentEvent& onSentEvent, const std::string& subjectId);

    // The full link OpenMailer opens, for the variable part given.
    static std::string BuildMailLink(std::string_view textAsset, const std::string& subjectId,
                                     const std::string& variablePart);

    // "yyyyMMdd-HHmmss-NNN" from the device clock and a random number from 100 to 998.
    static std::string GenerateVariablePart();
    static std::string GenerateTimestampId() { return GenerateVariablePart(); }

    // 8 lower-case hexadecimal digits: the start of the SHA-256 of this installation's id, kept
    // in the key-value store so that it survives restarts and reveals nothing of its source.
    static std::string GetStableUserPart();
    static std::string GetReportUserId() { return GetStableUserPart(); }
    static void GetReportIdParts(std::string& userId, std::string& timestamp);
    static std::string GenerateReportId();
    static std::string GetReportIdForSubject(const std::string& userId, const std::string& timestamp);

    // The support mailbox between "mailto:" and "?subject=": the settings file's
    // "support.mailAddress", kept by the link-opener service of the running engine.
    static void SetSupportAddress(std::string address);
    static const std::string& supportAddress();

    // RFC 3986 percent-encoding: only letters, digits and "-._~" stay; every other byte becomes
    // "%XX" with upper-case digits. Device texts go through it, so none can add mail fields.
    static std::string PercentEncode(std::string_view text);
};

}  // namespace corvash
