/*
 * Builds a mailto link from a text template, device facts and an id, and has the engine open it.
 * OpenMailer makes one variable part, reports it through the callback and gives the same one to
 * BuildMailLink, which percent-encodes the pieces. The subject id comes from the caller; the
 * stable user part is made apart from that path. The mail address lives in the engine's link
 * service and the installation id in the key-value store, so this class holds neither.
 */
#include "corvash/MailUtility.h"

#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <random>
#include <utility>

#include "corvash/Hasher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DateTime.h"
#include "engine/services/DeviceServices.h"

namespace corvash {
namespace {

constexpr const char* kStableIdKey = "MailUtility_ReportId_StableId";

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// A random (version 4) GUID in its 36-character hyphenated form.
std::string NewGuid() {
    std::array<unsigned char, 16> b{};
    // RAND_bytes returns 1 only on success; otherwise each byte is the low eight bits of one
    // std::random_device draw.
    if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) {
        std::random_device rd;
        for (auto& x : b) x = static_cast<unsigned char>(rd());
    }
    // The high half of byte 6 becomes the version digit 4 (0xB7 turns into 0x47), and the top two
    // bits of byte 8 become binary 10 (0xFF turns into 0xBF).
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    // 32 hexadecimal digits, 4 hyphens and the terminating null.
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return out;
}

int RandomSuffix() {
    // One generator per thread, seeded on first use, so concurrent callers need no lock.
    thread_local std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(100, 998)(rng);
}

}  // namespace

std::string MailUtility::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed, and the
        // table index below would be too. A space gives "%20".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string MailUtility::BuildMailLink(std::string_view textAsset, const std::string& subjectId,
                                       const std::string& variablePart) {
    // The subject carries only the variable part; subjectId appears in the body's ReportId line.
    const std::string subject = engine::Application::productName() + " - Contact - " + variablePart;

    std::string body = "\n\n\n";
    for (size_t i = 0; i < textAsset.size();) {
        const size_t end = textAsset.find_first_of("\r\n", i);
        if (end == std::string_view::npos) {
            body.append(textAsset.substr(i));
            body += '\n';
            break;
        }
        body.append(textAsset.substr(i, end - i));
        body += '\n';
        i = end + 1;
        // A "\r\n" pair counts as one line break; without this step it would leave an extra blank
        // line.
        if (textAsset[end] == '\r' && i < textAsset.size() && textAsset[i] == '\n') ++i;
    }
    body += "Device   : " + engine::Application::deviceModel() + "\n";
    body += "OS       : " + engine::Application::operatingSystem() + "\n";
    body += "Ver      : " + engine::Application::version() + "\n";
    body += "Language : " + engine::Application::systemLanguage() + "\n";
    body += "ReportId : " + subjectId + "\n";

    // The address is encoded as well, keeping its "@", so that a bad setting cannot start the
    // header fields early.
    std::string address;
    for (char ch : supportAddress())
        address += ch == '@' ? std::string(1, ch) : PercentEncode(std::string_view(&ch, 1));
    return "mailto:" + address + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

void MailUtility::OpenMailer(std::string_view textAsset, const SentEvent& onSentEvent, const std::string& subjectId) {
    const std::string variable = GenerateVariablePart();
    // Calling an empty std::function throws, hence the test.
    if (onSentEvent) onSentEvent(subjectId, variable);
    engine::Application::OpenURL(BuildMailLink(textAsset, subjectId, variable));
}

std::string MailUtility::GenerateVariablePart() {
    // The clock is read once, so the date and the time cannot come from either side of midnight.
    const engine::DateTime now = engine::DeviceClock::Now();
    return now.Format("yyyyMMdd") + "-" + now.Format("HHmmss") + "-" + std::to_string(RandomSuffix());
}

std::string MailUtility::GetStableUserPart() {
    // The engine reports no unique device identifier, so the id of this installation is a GUID
    // generated once and kept in the key-value store.
    std::string source = engine::KeyValueStore::GetString(kStableIdKey);
    // Losing the stored value, for example when the store is cleared, leads to a new GUID and so a
    // new user part.
    if (source.empty()) {
        source = NewGuid();
        engine::KeyValueStore::SetString(kStableIdKey, source);
    }
    return Hasher::ComputeSha256Hash(source).substr(0, 8);
}

void MailUtility::GetReportIdParts(std::string& userId, std::string& timestamp) {
    userId = GetStableUserPart();
    timestamp = GenerateVariablePart();
}

std::string MailUtility::GenerateReportId() {
    std::string userId, timestamp;
    GetReportIdParts(userId, timestamp);
    return userId;
}

std::string MailUtility::GetReportIdForSubject(const std::string& userId, const std::string& timestamp) {
    return userId + "-" + timestamp;
}

void MailUtility::SetSupportAddress(std::string address) {
    engine::Services::links().supportMailAddress = std::move(address);
}
// The reference is to the service's own string, so a later SetSupportAddress shows through it.
const std::string& MailUtility::supportAddress() { return engine::Services::links().supportMailAddress; }

}  // namespace corvash
