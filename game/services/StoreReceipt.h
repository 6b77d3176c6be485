#pragma once
#include <string>
#include <string_view>

namespace game {

// A completed purchase's receipt: a JSON object {"Store", "TransactionID", "Payload"} whose
// "Payload" is JSON text holding "json" (the order data) and "signature".
struct GooglePlayReceipt {
    enum class Kind { Foreign, Incomplete, Complete };
    Kind kind = Kind::Foreign;
    std::string json;
    std::string signature;
};

// Foreign: not an object or another store (skipped silently); Incomplete: a Google Play receipt
// whose payload lacks the signature or the data.
GooglePlayReceipt ReadGooglePlayReceipt(std::string_view receipt);

}  // namespace game
