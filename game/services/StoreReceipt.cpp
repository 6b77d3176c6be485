/*
 * Parses a receipt in two passes, because the payload is JSON text nested in the outer JSON. The
 * kind is raised as checks pass, so an early return reports how far the receipt got.
 */
#include "game/services/StoreReceipt.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

GooglePlayReceipt ReadGooglePlayReceipt(std::string_view receipt) {
    GooglePlayReceipt out;
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // below rejects.
    const auto root = nlohmann::json::parse(receipt, nullptr, false);
    if (!root.is_object()) return out;
    const auto store = root.find("Store");
    if (store == root.end() || !store->is_string() || store->get<std::string>() != "GooglePlay") return out;
    out.kind = GooglePlayReceipt::Kind::Incomplete;
    const auto payloadText = root.find("Payload");
    if (payloadText == root.end() || !payloadText->is_string()) return out;
    const auto payload = nlohmann::json::parse(payloadText->get<std::string>(), nullptr, false);
    if (!payload.is_object() || !payload.contains("signature") || !payload.contains("json")) return out;
    out.kind = GooglePlayReceipt::Kind::Complete;
    out.json = TextOf(payload.at("json"));
    out.signature = TextOf(payload.at("signature"));
    return out;
}

}  // namespace game
